#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "game/board/game_play.h"
#include "game/board/hex_data.h"
#include "game/board/hex_manager.h"
#include "game/common/localized_text.h"
#include "game/state/game_data_manager.h"
#include "services/take_shot.h"

namespace game {
namespace {
constexpr std::size_t kMostBombs = 10;

void ShowCountdown(engine::GameObject* label, std::int32_t counter) {
  engine::GameObject* textObject = label ? label->GetChild(0) : nullptr;
  if (auto* text = textObject ? textObject->GetComponent<engine::Text>() : nullptr)
    text->text = std::to_string(counter);
}
}  // namespace

bool GamePlay::IsBombCandidate(const HexData& cell) const {
  if (!cell.isFilled) return false;
  return std::none_of(bombPlacingDetails.begin(), bombPlacingDetails.end(), [&](const BombModedetails& bomb) {
    return bomb.hex.rowId == cell.rowId && bomb.hex.columnId == cell.columnId;
  });
}

void GamePlay::BombCounter() {
  if (!bombPlacingDetails.empty()) {
    bool wentOff = false;
    GameDataManager* document = GameDataManager::instance;
    for (BombModedetails& bomb : bombPlacingDetails) {
      bomb.counter -= 1;
      engine::Image* image = bomb.hex.hexImg.get();
      if (image && image->gameObject()->childCount() > 0) ShowCountdown(image->gameObject()->GetChild(0), bomb.counter);
      // The entry follows the countdown, so a resumed game or an undo shows what the player saw.
      if (document) document->createBombElement(bomb.hex.rowId, bomb.hex.columnId, bomb.counter);
      if (bomb.counter == 0) {
        wentOff = true;
        break;
      }
    }
    if (wentOff) {
      const engine::Color empty = EmptyTint();
      for (const BombModedetails& bomb : bombPlacingDetails) {
        HexData* cell = FindHexData(bomb.hex.rowId, bomb.hex.columnId);
        if (!cell || !cell->hexImg || cell->hexImg->gameObject()->childCount() == 0) continue;
        cell->hexImg->sprite = hexImage;
        cell->hexImg->color = empty;
        engine::Engine::current()->scene().Destroy(cell->hexImg->gameObject()->GetChild(0));
      }
      bombPlacingDetails.clear();
      StartGameOver("TipsBombOver");
      return;
    }
  }
  PlaceBomb();
}

void GamePlay::PlaceBomb() {
  if (TotalMoves % 5 != 0) return;
  const std::size_t n = bombPlacingDetails.size();
  if (n >= kMostBombs) return;
  std::size_t k = 1;
  if (TotalMoves > 100) {
    k = std::min<std::size_t>(3, kMostBombs - n);
  } else if (TotalMoves > 50) {
    k = std::min<std::size_t>(2, kMostBombs - n);
  }
  HexManager* board = HexManager::instance;
  if (!board) return;
  std::mt19937& random = engine::Engine::current()->random();
  for (std::size_t placed = 0; placed < k; ++placed) {
    std::vector<const HexData*> candidates;
    for (const HexData& cell : board->HexList) {
      if (IsBombCandidate(cell)) candidates.push_back(&cell);
    }
    if (candidates.empty()) return;
    const HexData chosen = *candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random)];
    engine::Image* image = chosen.hexImg.get();
    if (!image) continue;
    image->sprite = bombImage;
    image->color = engine::Color::white();
    const std::int32_t countdown = std::uniform_int_distribution<std::int32_t>(6, 9)(random);
    if (BombTxtPerfeb) {
      if (engine::GameObject* label =
              engine::Engine::current()->scene().Instantiate(*BombTxtPerfeb, image->gameObject())) {
        label->transform().SetLocalScale(engine::Vector3::one());
        label->transform().anchorMin = label->transform().anchorMax = {0.5f, 0.5f};
        label->transform().SetAnchoredPosition({0.f, 0.f});
        ShowCountdown(label, countdown);
        label->SetActive(true);
      }
    }
    bombPlacingDetails.emplace_back(chosen, countdown);
    if (GameDataManager* document = GameDataManager::instance) {
      document->createBombElement(chosen.rowId, chosen.columnId, countdown);
    }
  }
}

}  // namespace game
