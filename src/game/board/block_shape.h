#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/board/hex_shape_details.h"

namespace game {

/// The shape and current look of one piece, authored with each template.
struct BlockShape {
  // Descriptive only; no rule reads them.
  std::int32_t hexID = 0;
  std::int32_t totalHexs = 0;
  std::int32_t totalRows = 0;
  std::int32_t totalColumns = 0;
  /// The piece's cells as offsets from the anchor; fit test, hint, placement and score use it.
  std::vector<HexShapeDetails> objectBlocksids;
  /// Hint tint (shown at alpha 0.5).
  engine::Color hexColor;
  /// Tint and sprite given to the board cells the piece fills.
  engine::Color hexSpriteColor;
  engine::SpritePtr hexSprite;
  /// The effect of the piece's colour; kept up to date, not read.
  engine::Ref<engine::GameObject> hexPS;
  /// The marker probed during a drag; the board cell under it is the anchor.
  engine::Ref<engine::GameObject> ColliderObject;
};

}  // namespace game
