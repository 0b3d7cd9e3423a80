#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace app {

/// The board's sprites, drawn by our own code: pointy-top hexagons of `kRadius` pixels
/// (centre to corner) with a transparent margin, so a cell image of the sprite's size at
/// scale 1 matches a board radius of `kRadius` canvas units.
class CellSprites {
 public:
  static constexpr int kRadius = 60;
  static constexpr int kMargin = 6;
  static constexpr int kWidth = 116;   // ceil(sqrt(3) × radius) + 2 × margin
  static constexpr int kHeight = 132;  // 2 × radius + 2 × margin

  /// A filled cell in a piece colour: raised, lit from the upper left, with a soft gloss and
  /// a contact shadow. Drawn in full colour; it is shown with a white tint.
  [[nodiscard]] static engine::SpritePtr Piece(const std::string& name, engine::Color base);
  /// The empty socket in greys, meant to be tinted with the theme's empty colour: the
  /// centre is near white, the rim reads as sunk into the board.
  [[nodiscard]] static engine::SpritePtr Empty(const std::string& name);
  /// A cell holding a bomb: a slate cell with a black bomb whose face leaves room for the
  /// white countdown number drawn over it. Shown with a white tint.
  [[nodiscard]] static engine::SpritePtr Bomb(const std::string& name);
  /// The clearing burst's particle: a soft white dot of 32 px, tinted per piece colour.
  [[nodiscard]] static engine::SpritePtr Spark(const std::string& name);
  /// The plate under the board: a flat-top rounded hexagon in greys (tinted per theme),
  /// drawn at 1 / `kPlateScale` of the size it is shown at.
  [[nodiscard]] static engine::SpritePtr BoardPlate(const std::string& name);
  static constexpr float kPlateScale = 3.f;
};

}  // namespace app
