#pragma once

#include <string>

#include "engine/render/camera.h"

namespace game {

/// What the system's share sheet offers the game: share a picture, a text or a file. No
/// completion is reported.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  /// Shares a picture; null means there is none to share.
  virtual void ShareImage(const engine::Texture2D* image) = 0;
  virtual void ShareText(const std::string& text) = 0;
  /// Shares a small text file (a replay) under this file name.
  virtual void ShareFile(const std::string& name, const std::string& contents) = 0;
};

}  // namespace game
