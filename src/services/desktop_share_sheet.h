#pragma once

#include <string>

#include "services/share_sheet.h"

namespace game {

/// The desktop's stand-in for a share sheet. A picture is saved as a PNG file in the user's
/// pictures folder ($XDG_PICTURES_DIR, else ~/Pictures) under "Tessaro", named by the time,
/// and the file's path goes on the clipboard; a text goes on the clipboard; a file is saved in
/// the user's documents folder ($XDG_DOCUMENTS_DIR, else ~/Documents) under "Tessaro" and its
/// path goes on the clipboard. Each shows a short confirmation on screen.
class DesktopShareSheet : public ShareSheet {
 public:
  void ShareImage(const engine::Texture2D* image) override;
  void ShareText(const std::string& text) override;
  void ShareFile(const std::string& name, const std::string& contents) override;

  /// The folder pictures are saved in.
  [[nodiscard]] static std::string PictureFolder();
  /// The folder shared files are saved in.
  [[nodiscard]] static std::string DocumentFolder();
  /// The file the last picture or file was saved to; empty before any.
  [[nodiscard]] const std::string& lastSavedPath() const { return lastSavedPath_; }

 private:
  std::string lastSavedPath_;
};

}  // namespace game
