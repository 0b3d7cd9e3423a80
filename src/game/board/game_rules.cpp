#include "game/board/game_rules.h"

#include <cmath>

#include "engine/core/engine.h"
#include "game/board/game_hex_colors.h"
#include "game/board/game_play.h"
#include "game/board/hex.h"
#include "game/board/hex_manager.h"
#include "game/state/trush_manager.h"

namespace game {

rules::RandomSource& GameRandom() {
  static rules::RandomSource source;
  static std::uint64_t epoch = 0;
  if (engine::Engine* current = engine::Engine::current(); current && current->seedEpoch() != epoch) {
    source.Reseed(current->seed());
    epoch = current->seedEpoch();
  }
  return source;
}

rules::Position BoardPosition() {
  rules::Position position;
  position.filled = rules::geometry::kAllCells;
  if (const HexManager* board = HexManager::instance) {
    for (const HexData& cell : board->HexList) {
      const int index = rules::geometry::IndexOf(cell.rowId, cell.columnId);
      if (index >= 0 && !cell.isFilled) position.filled &= ~rules::geometry::Bit(index);
    }
  }
  if (const GamePlay* controller = GamePlay::instance) {
    for (const BombModedetails& bomb : controller->bombPlacingDetails) {
      const int index = rules::geometry::IndexOf(bomb.hex.rowId, bomb.hex.columnId);
      if (index >= 0) position.bombs.push_back({index, bomb.counter});
    }
    position.score = controller->Score;
    position.moves = controller->TotalMoves;
  }
  if (const TrushManager* trash = TrushManager::instance) position.trash = trash->trashNum;
  return position;
}

const rules::PieceShape& ShapeOf(Hex& piece) { return piece.RulesShape(); }

rules::LookTable DocumentLooks() {
  rules::LookTable looks;
  if (const HexManager* board = HexManager::instance) {
    // The document drops alpha and reads it back as 1: an empty tint with another alpha never
    // matches a stored one.
    for (std::size_t i = 0; i < 2; ++i) {
      const engine::Color& empty = board->ThemeColors[i];
      looks.emptyTints[i] = std::fabs(empty.a - 1.f) < 1e-5f ? TintOf(empty) : rules::Tint{NAN, NAN, NAN};
    }
  }
  if (const GamePlay* controller = GamePlay::instance) {
    looks.lookTints.resize(controller->hexSprite.size());
    if (const GameHexColors* colors = GameHexColors::instance) {
      for (std::size_t i = 0; i < controller->hexSprite.size(); ++i) {
        for (const colorData& entry : colors->DarkThemeHexColorData) {
          if (entry.Sprite && controller->hexSprite[i] && entry.Sprite->name == controller->hexSprite[i]->name) {
            looks.lookTints[i] = TintOf(entry.SpriteColor);
          }
        }
      }
    }
  }
  return looks;
}

}  // namespace game
