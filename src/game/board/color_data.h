#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/board/hex_color_name.h"

namespace game {

/// One colour of the colour table: the hint tint, the tint and sprite of filled cells and
/// the particle effect played where such a cell is cleared.
struct colorData {
  HexColorName hexColorName = HexColorName::RED;
  engine::Color color;
  engine::Color SpriteColor;
  engine::SpritePtr Sprite;
  /// Template of the clearing effect (an object built from a recipe).
  engine::Ref<engine::GameObject> Particle;
};

}  // namespace game
