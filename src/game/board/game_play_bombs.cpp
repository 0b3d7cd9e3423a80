/*
 * Shows on the board what the session decides about bombs, and records it in the game document.
 * BombCounter has the session step the countdowns and copies the new numbers to the labels. While
 * no bomb runs out it hands over to PlaceBomb, which shows the bombs that have become due;
 * otherwise it takes the bomb pictures down and starts the game over. A countdown label is found
 * as the first child of its cell image's object.
 */
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/board/game_play.h"
#include "game/board/game_rules.h"
#include "game/board/hex_data.h"
#include "game/board/hex_manager.h"
#include "game/common/localized_text.h"
#include "game/state/game_data_manager.h"
#include "rules/bomb_rules.h"

namespace game {
namespace {
// The text component sits on the label's first child, not on the label itself; a missing link in
// that chain leaves the number unshown.
void ShowCountdown(engine::GameObject* label, std::int32_t counter) {
  engine::GameObject* textObject = label ? label->GetChild(0) : nullptr;
  if (auto* text = textObject ? textObject->GetComponent<engine::Text>() : nullptr)
    text->text = std::to_string(counter);
}
}  // namespace

// The index is checked before the rules are asked, as an address off the rules' board gives a
// negative one.
bool GamePlay::IsBombCandidate(const HexData& cell) const {
  const int index = rules::geometry::IndexOf(cell.rowId, cell.columnId);
  return cell.isFilled && index >= 0 && rules::IsBombCandidate(BoardPosition(), index);
}

void GamePlay::BombCounter() {
  HexManager* board = HexManager::instance;
  if (!board) return;
  // The bombs' records as they stand, for the labels of those the step takes off the board.
  const std::vector<BombModedetails> before(bombPlacingDetails.begin(), bombPlacingDetails.end());
  const rules::BombStepOutcome outcome = board->session.CountDownBombs();
  GameDataManager* document = GameDataManager::instance;
  // Outcome and snapshot are paired by position, so entry 0 of `stepped` belongs to `before[0]`;
  // the loop stops at the shorter list.
  for (std::size_t i = 0; i < outcome.stepped.size() && i < before.size(); ++i) {
    const BombModedetails& bomb = before[i];
    const std::int32_t counter = outcome.stepped[i].counter;
    engine::Image* image = bomb.hex.hexImg.get();
    if (image && image->gameObject()->childCount() > 0) ShowCountdown(image->gameObject()->GetChild(0), counter);
    // The entry follows the countdown, so a resumed game or an undo shows what the player saw.
    if (document) document->createBombElement(bomb.hex.rowId, bomb.hex.columnId, counter);
  }
  // A negative `wentOff` means no bomb ran out. New bombs come only after the step, so one placed
  // now with counter 6 shows 6 and is first counted down by the next step.
  if (outcome.wentOff < 0) {
    PlaceBomb();
    return;
  }
  const engine::Color empty = EmptyTint();
  // All bombs lose their picture, not just the one that ran out. Only sprite, tint and label
  // change here.
  for (const BombModedetails& bomb : before) {
    HexData* cell = FindHexData(bomb.hex.rowId, bomb.hex.columnId);
    if (!cell || !cell->hexImg || cell->hexImg->gameObject()->childCount() == 0) continue;
    cell->hexImg->sprite = hexImage;
    cell->hexImg->color = empty;
    engine::Engine::current()->scene().Destroy(cell->hexImg->gameObject()->GetChild(0));
  }
  StartGameOver("TipsBombOver");
}

void GamePlay::PlaceBomb() {
  HexManager* board = HexManager::instance;
  if (!board) return;
  rules::BombStepOutcome outcome;
  board->session.PlaceDueBombs(GameRandom(), outcome);
  for (const rules::Bomb& bomb : outcome.placed) {
    const rules::Address at = rules::geometry::AddressOf(bomb.cell);
    const HexData* chosen = FindHexData(at.row, at.column);
    engine::Image* image = chosen ? chosen->hexImg.get() : nullptr;
    if (!image) continue;
    image->sprite = bombImage;
    image->color = engine::Color::white();
    if (BombTxtPerfeb) {
      // The label goes under the cell's image object because BombCounter and DefuseBombAt look for
      // it there.
      if (engine::GameObject* label =
              engine::Engine::current()->scene().Instantiate(*BombTxtPerfeb, image->gameObject())) {
        label->transform().SetLocalScale(engine::Vector3::one());
        label->transform().anchorMin = label->transform().anchorMax = {0.5f, 0.5f};
        label->transform().SetAnchoredPosition({0.f, 0.f});
        ShowCountdown(label, bomb.counter);
        label->SetActive(true);
      }
    }
    // Kept outside the label block, so a bomb is recorded even when there is no label to copy.
    if (GameDataManager* document = GameDataManager::instance) {
      document->createBombElement(at.row, at.column, bomb.counter);
    }
  }
}

}  // namespace game
