/*
 * Turns a share request into a saved file or clipboard text, then tells the player the outcome
 * through ShareConfirmation. Pictures and files follow the same path: pick the folder from the
 * environment, create it, find a name not in use, write, and only then remember the path and copy
 * it to the clipboard. A failed save therefore leaves both the clipboard and the last saved path
 * as they were. Text skips the disk and goes straight to the clipboard.
 */
#include "services/desktop_share_sheet.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/png.h"
#include "services/share_confirmation.h"

namespace game {
namespace {
void SetClipboard(const std::string& text) {
  // Without a current engine there is no backend to ask, so the text is dropped silently.
  if (engine::Engine* engine = engine::Engine::current()) engine->backend().SetClipboardText(text);
}

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The stamp takes 15 characters plus the terminator, as in "20261223-100000", so it fits.
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

// A name no file has yet: the time, with a running number when two land in one second.
std::filesystem::path FreeFileName(const std::filesystem::path& folder) {
  const std::string stem = "Tessaro-" + TimeStamp();
  std::filesystem::path path = folder / (stem + ".png");
  for (int n = 2; std::filesystem::exists(path); ++n) path = folder / (stem + "-" + std::to_string(n) + ".png");
  return path;
}
}  // namespace

std::string DesktopShareSheet::PictureFolder() {
  std::filesystem::path base;
  // A variable that is set but empty counts as unset; with no HOME either, the system's temporary
  // folder is the base.
  if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures) {
    base = pictures;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / "Pictures";
  } else {
    base = std::filesystem::temp_directory_path();
  }
  return (base / "Tessaro").string();
}

std::string DesktopShareSheet::DocumentFolder() {
  std::filesystem::path base;
  if (const char* documents = std::getenv("XDG_DOCUMENTS_DIR"); documents && *documents) {
    base = documents;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / "Documents";
  } else {
    base = std::filesystem::temp_directory_path();
  }
  return (base / "Tessaro").string();
}

void DesktopShareSheet::ShareFile(const std::string& name, const std::string& contents) {
  const std::filesystem::path folder = DocumentFolder();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The name is ours, but only its last part is taken: it never climbs out of the folder.
  const std::filesystem::path given = std::filesystem::path(name).filename();
  std::filesystem::path path = folder / given;
  // If "game.txt" is taken, this tries "game-2.txt", then "game-3.txt", so an earlier file is not
  // overwritten.
  for (int n = 2; std::filesystem::exists(path); ++n)
    path = folder / (given.stem().string() + "-" + std::to_string(n) + given.extension().string());
  std::ofstream out(path, std::ios::binary);
  out << contents;
  // Closing flushes the buffered bytes, so a late write error shows in the stream state tested
  // next.
  out.close();
  if (error || !out) {
    engine::LogError("services", "cannot save {}", path.string());
    ShareConfirmation::Show("The file could not be saved");
    return;
  }
  lastSavedPath_ = path.string();
  SetClipboard(lastSavedPath_);
  ShareConfirmation::Show("Replay saved, its path is on the clipboard");
}

void DesktopShareSheet::ShareImage(const engine::Texture2D* image) {
  // Sizes must be positive here, because a negative one would become huge in the unsigned casts
  // below.
  if (!image || image->width <= 0 || image->height <= 0) {
    ShareConfirmation::Show("No picture to share yet");
    return;
  }
  const std::filesystem::path folder = PictureFolder();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    engine::LogError("services", "cannot make the picture folder {}: {}", folder.string(), error.message());
    ShareConfirmation::Show("The picture could not be saved");
    return;
  }
  const std::size_t pixels = static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height);
  const int channels = image->format == engine::Texture2D::Format::RGB24 ? 3 : 4;
  // Starting at 255 makes RGB24 pixels opaque, since the copy fills only their first three bytes.
  std::vector<std::uint8_t> rgba(pixels * 4, 255);
  // The bound stops at the last complete source pixel: with RGB24 and 6 bytes, i = 1 still passes
  // (2 * 3 <= 6) and i = 2 does not. Pixels missing from a short buffer stay opaque white.
  for (std::size_t i = 0; i < pixels && (i + 1) * channels <= image->pixels.size(); ++i) {
    for (int c = 0; c < channels; ++c) rgba[i * 4 + c] = image->pixels[i * channels + c];
  }
  const std::filesystem::path path = FreeFileName(folder);
  if (!engine::SavePng(path.string(), image->width, image->height, rgba)) {
    ShareConfirmation::Show("The picture could not be saved");
    return;
  }
  lastSavedPath_ = path.string();
  SetClipboard(lastSavedPath_);
  engine::LogInfo("services", "shared picture saved to {}", lastSavedPath_);
  ShareConfirmation::Show("Picture saved, its path is on the clipboard");
}

void DesktopShareSheet::ShareText(const std::string& text) {
  SetClipboard(text);
  ShareConfirmation::Show("Copied to the clipboard");
}

}  // namespace game
