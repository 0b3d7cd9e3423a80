#include "ui/rules_reading.h"

#include "game/board/game_play.h"
#include "game/board/hex_data.h"
#include "game/board/hex_manager.h"

namespace game {

engine::GameObject* BoardCellObject(std::int32_t row, std::int32_t column) {
  HexManager* board = HexManager::instance;
  HexData* cell = board ? board->Find(row, column) : nullptr;
  return cell && cell->hexImg ? cell->hexImg->gameObject() : nullptr;
}

bool SelectedPieceFits(std::int32_t row, std::int32_t column) {
  GamePlay* controller = GamePlay::instance;
  engine::GameObject* cell = BoardCellObject(row, column);
  return controller && cell && controller->CheckForEmptyHexs(cell);
}

std::int32_t LinePoints(std::int32_t lines) { return lines > 0 ? (lines * 50 + 50) * lines : 0; }

}  // namespace game
