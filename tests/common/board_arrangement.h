#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/board/game_play.h"
#include "game/board/hex_data.h"
#include "game/board/hex_manager.h"
#include "game/board/hex_tray_manager.h"
#include "game/board/recover.h"
#include "game/state/game_data_manager.h"

namespace game::testing {

/// How every scene harness arranges a board and a tray without playing moves, so that a
/// test's "filled cell" or "piece in slot 1" means the same whichever harness it runs on.

/// Fills a cell as a placed piece of the first colour would, without a move: its flag, its
/// look (`sprite`, or the first cell sprite, tinted white as piece cells are) and its entry
/// in the live document. False when the board has no such cell.
inline bool FillCell(int row, int column, const engine::SpritePtr& sprite = nullptr) {
  HexData* data = HexManager::instance ? HexManager::instance->Find(row, column) : nullptr;
  GamePlay* controller = GamePlay::instance;
  if (!data || !data->hexImg || !controller) return false;
  data->isFilled = true;
  data->hexImg->sprite = sprite ? sprite : controller->hexSprite.at(0);
  data->hexImg->color = engine::Color::white();
  if (GameDataManager* document = GameDataManager::instance) {
    document->createHexElement(row, column, data->hexImg->color, data->hexImg->sprite);
  }
  return true;
}

/// Sets the countdown of the board's bomb `index` (in the order the bombs appeared), as if
/// it had been drawn so. False when there is no such bomb.
inline bool SetBombCountdown(std::size_t index, std::int32_t counter) {
  HexManager* board = HexManager::instance;
  if (!board || index >= board->position.bombs.size()) return false;
  board->position.bombs[index].counter = counter;
  return true;
}

/// Replaces the piece of tray slot `slot` by one of the named template, as the tray deals
/// pieces (from the pool or a new copy, at the slot's rest place), in the colour given (−1
/// lets the piece draw one); the tray record follows. Null when there is no such template.
inline engine::GameObject* PutTrayPiece(int slot, const std::string& name, std::int32_t colour = -1) {
  HexTrayManager* tray = HexTrayManager::instance;
  engine::GameObject* original = tray ? tray->TemplateNamed(name) : nullptr;
  if (!original) return nullptr;
  if (engine::GameObject* old = tray->PieceIn(slot)) Recover::Instance->SetSceneObjectInPool(old);
  engine::GameObject* piece = tray->PutNewPiece(tray->Slot(slot), original, colour);
  tray->WriteTrayRecord();
  return piece;
}

}  // namespace game::testing
