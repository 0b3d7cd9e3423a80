/*
 * Answers the rules questions by joining the live scene, meaning the board and the selected piece,
 * with the pure rules functions. Nothing is cached or changed, and without a board or a selected
 * piece the answers are null or false.
 */
#include "ui/rules_reading.h"

#include "game/board/game_play.h"
#include "game/board/game_rules.h"
#include "game/board/hex.h"
#include "game/board/hex_data.h"
#include "game/board/hex_manager.h"
#include "game/rules/board_geometry.h"
#include "game/rules/moves.h"

namespace game {

engine::GameObject* BoardCellObject(std::int32_t row, std::int32_t column) {
  HexManager* board = HexManager::instance;
  HexData* cell = board ? board->Find(row, column) : nullptr;
  return cell && cell->hexImg ? cell->hexImg->gameObject() : nullptr;
}

// The cell lookup comes first, so an index is computed only for an address that has a cell object.
bool SelectedPieceFits(std::int32_t row, std::int32_t column) {
  const GamePlay* controller = GamePlay::instance;
  Hex* piece = controller ? controller->SelectedHex() : nullptr;
  if (!piece || !BoardCellObject(row, column)) return false;
  return rules::Fits(BoardPosition(), ShapeOf(*piece), rules::geometry::IndexOf(row, column));
}

bool SelectedPieceOnBoard(std::int32_t row, std::int32_t column) {
  const GamePlay* controller = GamePlay::instance;
  const Hex* piece = controller ? controller->SelectedHex() : nullptr;
  if (!piece) return false;
  // Each offset is relative to the anchor: anchor (2, 3) with offset (1, -1) tests (3, 2).
  for (const HexShapeDetails& offset : piece->ObjectDetails.objectBlocksids) {
    if (!rules::geometry::Exists(row + offset.rowID, column + offset.columnId)) return false;
  }
  return true;
}

std::int32_t LinePoints(std::int32_t lines) { return lines > 0 ? rules::LinePoints(lines) : 0; }

}  // namespace game
