#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace app {

/// Sprites of keyboard play and colour marks, white on transparent (tinted where used).
class PlaySprites {
 public:
  /// The number of colour-mark glyphs, one per piece colour.
  static constexpr int kMarkCount = 7;
  /// The name of the glyph of piece colour `index`.
  [[nodiscard]] static std::string MarkName(int index);
  /// The glyph of piece colour `index`: circle, triangle, square, diamond, star, cross, bar.
  [[nodiscard]] static engine::SpritePtr Mark(int index);
  /// Three rising bars on a 96 px square, for the statistics button.
  [[nodiscard]] static engine::SpritePtr StatsIcon(const std::string& name);
  /// The four arrow keys in a row (left, up, right, down), 256 x 64.
  [[nodiscard]] static engine::SpritePtr Arrows(const std::string& name);
  /// A rounded outline for the keyboard focus; nine-sliced.
  [[nodiscard]] static engine::SpritePtr FocusRing(const std::string& name);
};

}  // namespace app
