/*
 * Builds the list of board cells from the scene's objects and ties each one to the position the
 * rules read. At the start InitializeHexs either writes a new empty board to the document or, for
 * a resumed game, reads each cell back through RestoreCell and then restores score and timer.
 * ReInitializeHexs empties an existing board and its document entries for another game. Both walks
 * end in ListCell, which binds a cell's flag to the position.
 */
#include "game/board/hex_manager.h"

#include <pugixml.hpp>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/board/cell_address.h"
#include "game/board/game_play.h"
#include "game/board/game_rules.h"
#include "game/state/game_data_manager.h"
#include "game/state/game_document.h"
#include "rules/stored_game.h"
#include "ui/theme_manager.h"

namespace game {
namespace {
// Cells are found by the object name made from their address. Null means the board has no such
// cell, and the walks over rows and columns skip it.
engine::Image* CellImage(engine::GameObject& board, std::int32_t row, std::int32_t column) {
  engine::GameObject* cell = board.Find(CellObjectName(row, column));
  return cell ? cell->GetComponent<engine::Image>() : nullptr;
}
}  // namespace

void HexManager::Awake() {
  // The first board to wake stays the shared one; a second does not replace it.
  if (!instance) instance = this;
}

void HexManager::OnEnable() {
  ThemeManager::OnThemeChangedEvent.Subscribe(this, [this](bool dark) { OnThemeChangedEvent(dark); });
}

// The size must be set before InitializeHexs, whose loops run over it: 9 by 9 gives 81 addresses
// to try.
void HexManager::Start() {
  TotalRows = 9;
  TotalColumns = 9;
  InitializeHexs();
}

void HexManager::OnDisable() { ThemeManager::OnThemeChangedEvent.Unsubscribe(this); }

void HexManager::OnDestroy() {
  // Only the registered board clears the pointer, so destroying another one leaves it intact.
  if (instance == this) instance = nullptr;
}

// Every cell starts out filled, so no piece fits anywhere until cells are opened.
rules::Position HexManager::EmptyBoard() {
  rules::Position empty;
  empty.filled = rules::geometry::kAllCells;
  return empty;
}

// Closes the whole position again; ListCell then opens the cells that exist, and an address
// without a cell stays closed. Clearing the list ends the life of its records, so pointers got
// from Find before this are no longer valid.
void HexManager::StartCellList() {
  HexList.clear();
  position.filled = rules::geometry::kAllCells;
  position.looks = rules::Position::MakeEmptyLooks();
}

// For a filled cell the look is read from the image, so the sprite must be in place before the
// call.
void HexManager::ListCell(std::int32_t id, std::int32_t row, std::int32_t column, bool filled, engine::Image* image) {
  HexData& cell = HexList.emplace_back(id, row, column, filled, image);
  const int index = rules::geometry::IndexOf(row, column);
  // A cell whose address the rules do not know stays in the list, but its flag is not tied to the
  // position.
  if (index < 0) return;
  // Binding comes before Fill or Empty, since only a bound flag writes to the position.
  cell.isFilled.Bind(position, index);
  if (filled) {
    cell.isFilled.Fill(image ? LookOf(image->sprite) : rules::kNoLook);
  } else {
    cell.isFilled.Empty();
  }
}

// Returns null when no listed cell has the address. The pointer leads into `HexList`, so look the
// cell up again after anything that may rebuild the list.
HexData* HexManager::Find(std::int32_t row, std::int32_t column) {
  for (HexData& data : HexList) {
    if (data.rowId == row && data.columnId == column) return &data;
  }
  return nullptr;
}

void HexManager::InitializeHexs() {
  GameDataManager* document = GameDataManager::instance;
  GamePlay* controller = GamePlay::instance;
  // True only with a document, which is why the resume branches below use `document` without
  // checking it.
  const bool resuming = document && document->PlayFromLastStatus;
  const int theme = ThemeIndex();
  int id = 0;
  for (std::int32_t row = 0; row < TotalRows; ++row) {
    for (std::int32_t column = 0; column < TotalColumns; ++column) {
      engine::Image* image = CellImage(*gameObject(), row, column);
      if (!image) continue;
      // Set before the stored cell is read, so a cell without an entry keeps the empty tint.
      image->color = ThemeColors[theme];
      bool filled = false;
      if (!resuming) {
        if (document && controller) {
          document->createHexElement(row, column, controller->ThemeColors[theme], controller->hexImage);
        }
      } else {
        // Must come before ListCell, which needs both the `filled` result and the restored sprite.
        RestoreCell(image, row, column, filled);
      }
      // Numbers go only to cells that exist: if the first address has none, the next cell found
      // gets 0.
      ListCell(id++, row, column, filled, image);
    }
  }
  if (resuming) {
    if (controller) {
      controller->Score = game_document::ParseInt(document->FixedValue("currentScore", "score"));
      if (controller->txtScore) controller->txtScore->text = std::to_string(controller->Score);
    }
    // The stored game stays until a newer save replaces it or the game ends: a session that
    // dies before its next save resumes it again rather than losing it.
    if (controller && GamePlay::GamePlayMode == GameMode::timer) {
      // A store without a timer element leaves the controller's time as it is.
      if (pugi::xml_node timer = game_document::FixedElement(document->GameDoc, "timerValue")) {
        controller->RestartTimer(game_document::ParseInt(timer.attribute("time").value()));
      }
    }
    // A stored board where no tray piece fits (only a damaged or forged store holds one)
    // ends as a game would, not sit there with nothing to do.
    if (controller) controller->CheckForRestObjectPlacing();
  } else if (document) {
    // Taken after the loops, so this first snapshot holds every empty cell.
    document->currentMoveData = document->DocumentText();
  }
  // Cleared once the board is built, so that the next game is not taken for a resumed one.
  if (document) document->PlayFromLastStatus = false;
}

// Sets `filled` only to true, so the caller must pass it in as false. A bomb is painted after the
// stored piece look and replaces it.
void HexManager::RestoreCell(engine::Image* image, std::int32_t row, std::int32_t column, bool& filled) {
  GameDataManager* document = GameDataManager::instance;
  GamePlay* controller = GamePlay::instance;
  const rules::document::StoredCell stored = rules::document::ReadCell(document->GameDoc, row, column, DocumentLooks());
  if (!stored.hasEntry) return;
  if (stored.filled) {
    filled = true;
    // An index outside the table (99 or not written by us) keeps the cell's current sprite.
    const int spriteIndex = stored.spriteNumber;
    if (controller && spriteIndex >= 0 && spriteIndex < static_cast<int>(controller->hexSprite.size())) {
      image->sprite = controller->hexSprite[static_cast<std::size_t>(spriteIndex)];
    }
    // The stored tint has three channels; alpha is always full.
    image->color = {stored.tint.r, stored.tint.g, stored.tint.b, 1.f};
  }
  if (!stored.hasBomb || !controller) return;
  image->sprite = controller->bombImage;
  image->color = engine::Color::white();
  if (engine::GameObject* label = controller->gameObject()->Find("GamePlay-Content/txt-Bomb")) {
    // Placed under the cell's image, where BombCounter later looks for the label to update.
    engine::GameObject* copy = engine::Engine::current()->scene().Instantiate(*label, image->gameObject());
    if (copy) {
      copy->transform().SetLocalScale(engine::Vector3::one());
      copy->transform().anchorMin = copy->transform().anchorMax = {0.5f, 0.5f};
      copy->transform().SetAnchoredPosition({0.f, 0.f});
      if (engine::GameObject* textObject = copy->GetChild(0)) {
        if (auto* text = textObject->GetComponent<engine::Text>()) {
          text->text = game_document::Entry(document->GameDoc, "bomb", row, column).attribute("number").value();
        }
      }
      copy->SetActive(true);
    }
  }
  // Recorded even if no label could be made. The id is 0 for each restored bomb, because bombs are
  // matched by row and column. This record's flag is not bound, so it does not write to the
  // position.
  controller->bombPlacingDetails.emplace_back(HexData(0, row, column, true, image), stored.bombCounter);
}

void HexManager::ReInitializeHexs() {
  GameDataManager* document = GameDataManager::instance;
  GamePlay* controller = GamePlay::instance;
  const int theme = ThemeIndex();
  // Has to precede the loops, or the new cells would be added to the old list.
  StartCellList();
  int id = 0;
  for (std::int32_t row = 0; row < TotalRows; ++row) {
    for (std::int32_t column = 0; column < TotalColumns; ++column) {
      engine::Image* image = CellImage(*gameObject(), row, column);
      if (!image) continue;
      // Listed as empty, so the old sprite still on the image at this point is not read as a look.
      ListCell(id++, row, column, false, image);
      if (controller) image->sprite = controller->hexImage;
      image->color = ThemeColors[theme];
      if (document) document->createHexElement(row, column, image->color, controller ? controller->hexImage : nullptr);
    }
  }
  if (!document) return;
  // Bomb entries at any depth go.
  for (bool removed = true; removed;) {
    removed = false;
    // Takes the first match and searches afresh after each removal; with two bombs there are three
    // passes, the last finding none.
    const pugi::xpath_node bomb = document->GameDoc.select_node("//bomb");
    if (bomb) {
      bomb.node().parent().remove_child(bomb.node());
      removed = true;
    }
  }
}

void HexManager::OnThemeChangedEvent(bool isDarkTheme) {
  const int theme = ThemeIndex();
  for (const auto& child : gameObject()->children()) {
    auto* image = child->GetComponent<engine::Image>();
    if (!image) continue;
    // The tint tells whether a cell is empty: one showing either theme's empty tint changes to the
    // current one, while piece colours and white bombs stay.
    if (engine::ColorsEqual(image->color, ThemeColors[0]) || engine::ColorsEqual(image->color, ThemeColors[1])) {
      image->color = ThemeColors[theme];
    }
  }
}

}  // namespace game
