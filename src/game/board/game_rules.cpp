/*
 * Translates between the engine's objects and the plain values the rules work on: the random
 * source, the position, looks, shapes and tints. Sprites are matched by name rather than by
 * pointer, and a look is the sprite's index in the controller's hexSprite list.
 */
#include "game/board/game_rules.h"

#include <cmath>

#include "engine/core/engine.h"
#include "game/board/game_hex_colors.h"
#include "game/board/game_play.h"
#include "game/board/hex.h"
#include "game/board/hex_manager.h"

namespace game {

rules::RandomSource& GameRandom() {
  static rules::RandomSource source;
  static std::uint64_t epoch = 0;
  // Reseeding happens once per epoch; while the epoch stays the same, calls go on drawing from one
  // sequence instead of repeating its start.
  if (engine::Engine* current = engine::Engine::current(); current && current->seedEpoch() != epoch) {
    source.Reseed(current->seed());
    epoch = current->seedEpoch();
  }
  return source;
}

const rules::Position& BoardPosition() {
  // Built once and kept, so the reference returned without a board stays valid.
  static const rules::Position noBoard = HexManager::EmptyBoard();
  const rules::Position* board = LiveBoard();
  return board ? *board : noBoard;
}

rules::Look LookOf(const engine::SpritePtr& sprite) {
  rules::Look look = rules::kNoLook;
  const GamePlay* controller = GamePlay::instance;
  if (!controller || !sprite) return look;
  for (std::size_t i = 0; i < controller->hexSprite.size(); ++i) {
    const engine::SpritePtr& entry = controller->hexSprite[i];
    // The search does not stop at a match, so the last one wins: among sprites named a, b, a, the
    // name a gives 2.
    if (entry && entry->name == sprite->name) look = static_cast<rules::Look>(i);
  }
  return look;
}

const rules::PieceShape& ShapeOf(Hex& piece) { return piece.RulesShape(); }

rules::LookTable DocumentLooks() {
  rules::LookTable looks;
  if (const HexManager* board = HexManager::instance) {
    // The document drops alpha and reads it back as 1: an empty tint with another alpha never
    // matches a stored one.
    for (std::size_t i = 0; i < 2; ++i) {
      const engine::Color& empty = board->ThemeColors[i];
      // NaN equals nothing, not even itself, so this entry fails every equality test.
      looks.emptyTints[i] = std::fabs(empty.a - 1.f) < 1e-5f ? TintOf(empty) : rules::Tint{NAN, NAN, NAN};
    }
  }
  if (const GamePlay* controller = GamePlay::instance) {
    // There is one tint per sprite number even when no colour list is loaded, so the table can
    // still be indexed by look.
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
