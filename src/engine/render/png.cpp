#include "engine/render/png.h"

#include "engine/core/log.h"

#include <png.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {

// libpng's simple API; the library is loaded anyway (the font rasteriser uses it), where a
// general image loader would bring a dozen codec libraries to every start.

bool SavePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  if (width <= 0 || height <= 0 ||
      rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    LogError("engine", "cannot save '{}': no picture of {}x{}", path, width, height);
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  // The picture replaces only a regular file: a device, a folder or a link named by mistake
  // (as root, /dev/full) is left as it is.
  std::error_code error;
  const std::filesystem::file_status there = std::filesystem::symlink_status(path, error);
  if (std::filesystem::exists(there) && !std::filesystem::is_regular_file(there)) {
    LogError("engine", "cannot save '{}': it is not a regular file", path);
    return false;
  }
  // A fresh file of our own beside it, renamed over it once whole.
  std::string temporary = path + ".XXXXXX";
  const int descriptor = mkstemp(temporary.data());
  FILE* file = descriptor >= 0 ? fdopen(descriptor, "wb") : nullptr;
  if (!file) {
    LogError("engine", "cannot save '{}': {}", path, std::strerror(errno));
    if (descriptor >= 0) {
      close(descriptor);
      std::remove(temporary.c_str());
    }
    return false;
  }
  bool written = png_image_write_to_stdio(&image, file, 0, rgba.data(), 0, nullptr) != 0;
  std::string why = written ? "" : image.message;
  png_image_free(&image);
  if (std::fclose(file) != 0 && written) {
    written = false;
    why = std::strerror(errno);
  }
  // mkstemp makes the file private; a picture is for everyone to read, as a new file would be.
  const mode_t mask = umask(0);
  umask(mask);
  if (written && chmod(temporary.c_str(), 0666 & ~mask) != 0) written = false;
  if (written && std::rename(temporary.c_str(), path.c_str()) != 0) {
    written = false;
    why = std::strerror(errno);
  }
  if (!written) {
    LogError("engine", "cannot save '{}': {}", path, why);
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

SpritePtr LoadSpriteFile(const std::string& path, const std::string& name) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return nullptr;
  // Set between the two reading steps: libpng then converts whatever the file holds, grey or
  // palette included, to RGBA.
  image.format = PNG_FORMAT_RGBA;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->width = static_cast<int>(image.width);
  sprite->height = static_cast<int>(image.height);
  // The read writes straight into this storage, so it must have its full size first.
  sprite->pixels().resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  if (!png_image_finish_read(&image, nullptr, sprite->pixels().data(), 0, nullptr)) {
    png_image_free(&image);
    return nullptr;
  }
  return sprite;
}

}  // namespace engine
