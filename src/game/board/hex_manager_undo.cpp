/*
 * Takes the board back one move. `ProcessUndo` looks at `lastMoveData`: with a snapshot, the live
 * document, cells, score and tray are rebuilt from it; without one, the cells are blanked and the
 * score set to zero. Both ways start with `StartCellList` and list each existing cell again, so
 * pointers into the old `HexList` don't survive an undo.
 */
#include <string>

#include <pugixml.hpp>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/board/cell_address.h"
#include "game/board/game_play.h"
#include "game/board/game_rules.h"
#include "game/board/hex_manager.h"
#include "game/board/hex_tray_manager.h"
#include "game/state/game_data_manager.h"
#include "game/state/game_document.h"
#include "ui/theme_manager.h"

namespace game {

void HexManager::ProcessUndo() {
  GameDataManager* document = GameDataManager::instance;
  if (!document) return;
  if (document->lastMoveData.empty()) {
    UndoToEmptyBoard();
  } else {
    UndoToSnapshot();
  }
  if (GamePlay* controller = GamePlay::instance; controller && controller->btnUndo) {
    controller->btnUndo->SetActive(false);
  }
  // Cleared last, because `UndoToSnapshot` and the tray's `SpawnSuggetedHexs` both still read it.
  document->lastMoveData.clear();
}

void HexManager::UndoToSnapshot() {
  GameDataManager* document = GameDataManager::instance;
  GamePlay* controller = GamePlay::instance;
  StartCellList();
  document->currentMoveData = document->lastMoveData;
  // The live document must hold the snapshot before the loop, since `RestoreCell` reads from
  // `GameDoc`.
  game_document::Parse(document->GameDoc, document->lastMoveData);
  const engine::Color empty = ThemeColors[ThemeIndex()];
  int address = 0;
  for (std::int32_t row = 0; row < TotalRows; ++row) {
    // `address` advances for missing cells too, so an id is row times columns plus column: with
    // nine columns, row 2, column 3 gives 21. `InitializeHexs` numbers only the cells that exist.
    for (std::int32_t column = 0; column < TotalColumns; ++column, ++address) {
      engine::GameObject* cell = gameObject()->Find(CellObjectName(row, column));
      auto* image = cell ? cell->GetComponent<engine::Image>() : nullptr;
      if (!image) continue;
      // Blanked first because `RestoreCell` leaves a cell without a stored entry untouched; it
      // would otherwise keep the look of the undone move.
      if (controller) image->sprite = controller->hexImage;
      image->color = empty;
      // The stored cell and bomb are read as a resumed game reads them.
      bool filled = false;
      RestoreCell(image, row, column, filled);
      ListCell(address, row, column, filled, image);
    }
  }
  if (controller) {
    controller->Score = game_document::ParseInt(document->FixedValue("currentScore", "score"));
    if (controller->txtScore) controller->txtScore->text = std::to_string(controller->Score);
  }
  if (HexTrayManager* tray = HexTrayManager::instance) tray->SpawnSuggetedHexs();
}

void HexManager::UndoToEmptyBoard() {
  GameDataManager* document = GameDataManager::instance;
  GamePlay* controller = GamePlay::instance;
  StartCellList();
  const int theme = ThemeIndex();
  for (std::int32_t row = 0; row < TotalRows; ++row) {
    for (std::int32_t column = 0; column < TotalColumns; ++column) {
      engine::GameObject* cell = gameObject()->Find(CellObjectName(row, column));
      auto* image = cell ? cell->GetComponent<engine::Image>() : nullptr;
      if (!image) continue;
      if (controller) image->sprite = controller->hexImage;
      image->color = ThemeColors[theme];
      // Each record gets id 0 here, so cells must be found by row and column after this path.
      ListCell(0, row, column, false, image);
      if (controller) document->createHexElement(row, column, controller->ThemeColors[theme], controller->hexImage);
    }
  }
  if (controller) {
    controller->Score = 0;
    if (controller->txtScore) controller->txtScore->text = "0";
  }
  // Keeps the document's score in step with the controller's, as the cell entries were rewritten
  // in the loop.
  document->SetFixedValue("currentScore", "score", "0");
}

}  // namespace game
