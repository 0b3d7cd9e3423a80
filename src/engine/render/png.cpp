/*
 * Writes and reads PNG files as four 8-bit channels a pixel through libpng. Saving goes to a
 * temporary file that is then renamed over the target, and loading fills a new sprite's pixels
 * directly.
 */
#include "engine/render/png.h"

#include "engine/core/log.h"

#include <png.h>

#include <cstdio>

namespace engine {

// libpng's simple API; the library is loaded anyway (the font rasteriser uses it), where a
// general image loader would bring a dozen codec libraries to every start.

bool SavePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  // Widened before multiplying, so a large picture does not overflow int. Bytes beyond the picture
  // are accepted and ignored.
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
  const std::string temporary = path + ".tmp";
  // The zeros ask for no conversion to 8 bits and for tightly packed rows.
  const bool written = png_image_write_to_file(&image, temporary.c_str(), 0, rgba.data(), 0, nullptr) != 0;
  const std::string why = written ? "rename failed" : image.message;
  png_image_free(&image);
  // The rename is tried after a complete write and not otherwise; either failure removes the
  // temporary file.
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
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
