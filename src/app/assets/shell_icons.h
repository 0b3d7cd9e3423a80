#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace app {

/// The icons of the main and game-over screens, on a 96 px square, white on transparent so
/// the image tint colours them.
class ShellIcons {
 public:
  /// Three linked dots.
  [[nodiscard]] static engine::SpritePtr Share(const std::string& name);
  /// A five-pointed star.
  [[nodiscard]] static engine::SpritePtr Star(const std::string& name);
  /// An X.
  [[nodiscard]] static engine::SpritePtr Close(const std::string& name);
  /// A play triangle with rounded corners.
  [[nodiscard]] static engine::SpritePtr Play(const std::string& name);
  /// A globe of meridian and parallels: the language button.
  [[nodiscard]] static engine::SpritePtr Globe(const std::string& name);
};

}  // namespace app
