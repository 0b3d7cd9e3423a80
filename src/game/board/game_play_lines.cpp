#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/player_prefs.h"
#include "game/board/game_play.h"
#include "game/board/game_rules.h"
#include "game/board/hex_data.h"
#include "game/board/hex_manager.h"
#include "game/board/particle_manager.h"
#include "game/board/recover.h"
#include "game/common/localized_text.h"
#include "game/state/game_data_manager.h"
#include "rules/moves.h"
#include "ui/daily_challenge.h"
#include "ui/game_statistics.h"
#include "ui/sound.h"

namespace game {
namespace {
// The middle of the cells' on-screen places.
engine::Vector2 CentreOf(const std::vector<std::vector<rules::Address>>& lines) {
  engine::Vector2 sum{};
  int count = 0;
  for (const auto& line : lines) {
    for (const rules::Address& at : line) {
      const HexData* cell = FindHexData(at.row, at.column);
      if (!cell || !cell->hexImg) continue;
      sum = sum + cell->hexImg->gameObject()->transform().position().xy();
      ++count;
    }
  }
  return count > 0 ? sum * (1.f / static_cast<float>(count)) : sum;
}
// A game a hint helped keeps no best score, nor does a daily game played for fun.
bool BestScoreCounts() {
  const GameStatistics* records = GameStatistics::instance;
  return !(records && records->coached()) && !DailyChallenge::PlayingForFun();
}
// A daily game's best is the daily's own, kept when its scored game ends; the plain mode's
// best is not the daily's.
void RaiseStoredBest(std::int32_t score) {
  if (!DailyChallenge::PlayingDaily())
    engine::PlayerPrefs::RaiseInt("bestscore_" + GameModeName(GamePlay::GamePlayMode), score);
}
}  // namespace

engine::Routine GamePlay::CheckForRowColumn() {
  // The lines the placement filled, as the rules found them, and their points.
  const std::vector<int> full = std::exchange(linesToClear_, {});
  const std::int32_t points = std::exchange(linePoints_, 0);
  const std::vector<rules::Bomb> defused = std::exchange(bombsToDefuse_, {});
  if (!HexManager::instance) co_return;
  // The cells each full line walks, taken now: the board's list may be rebuilt (an undo)
  // while the clearing waits between cells. A board that lacks a cell skips it.
  std::vector<std::vector<rules::Address>> lines;
  for (const int line : full) {
    std::vector<rules::Address> cells;
    for (const std::uint8_t cell : rules::geometry::Lines()[static_cast<std::size_t>(line)].Cells()) {
      const rules::Address at = rules::geometry::AddressOf(cell);
      if (FindHexData(at.row, at.column)) cells.push_back(at);
    }
    if (!cells.empty()) lines.push_back(std::move(cells));
  }
  const auto n = static_cast<std::int32_t>(lines.size());
  if (n == 0) co_return;

  if (Sound* sound = Sound::instance) sound->PlayLineBlastSound(n);
  if (OnLinesFound.listenerCount() > 0) OnLinesFound.Invoke(n, CentreOf(lines));
  for (const std::vector<rules::Address>& line : lines) {
    for (const rules::Address& at : line) {
      const int cell = rules::geometry::IndexOf(at.row, at.column);
      ClearCell(at.row, at.column,
                std::any_of(defused.begin(), defused.end(), [&](const rules::Bomb& b) { return b.cell == cell; }));
      if (Sound* sound = Sound::instance) sound->PlayBlastSound();
      co_await engine::WaitForSeconds(0.025f);
    }
  }
  StartCoroutine("UpdateScore", UpdateScore(points));
}

void GamePlay::ClearCell(std::int32_t row, std::int32_t column, bool defuse) {
  HexData* cell = FindHexData(row, column);
  if (!cell || !cell->hexImg) return;
  engine::Image* image = cell->hexImg.get();
  const engine::SpritePtr sprite = image->sprite;
  const engine::Color tint = image->color;
  const engine::Vector3 where = image->gameObject()->transform().position();
  const std::string spriteName = sprite ? sprite->name : std::string();

  engine::GameObject* sample = sampleHex.get();
  Recover* pools = Recover::Instance;
  engine::GameObject* copy = Recover::Take(pools ? pools->HexsAnimePool.get() : nullptr, spriteName, sample,
                                           sample ? sample->parent() : nullptr);
  if (copy) {
    copy->transform().SetLocalScale({1.f, 1.f, 1.f});
    copy->name = spriteName;
    copy->transform().SetPosition(where);
    if (auto* copyImage = copy->GetComponent<engine::Image>()) {
      copyImage->sprite = sprite;
      copyImage->color = tint;
    }
    if (ParticleManager* effects = ParticleManager::Instance) effects->NewAnime(copy);
    copy->SetActive(true);
  }

  // The copy may have woken components; look the cell up again rather than trust the pointer.
  cell = FindHexData(row, column);
  if (!cell || !cell->hexImg) return;
  const engine::Color empty = EmptyTint();
  cell->isFilled.Empty();
  cell->hexImg->color = empty;
  cell->hexImg->sprite = hexImage;
  if (GameDataManager* document = GameDataManager::instance) document->createHexElement(row, column, empty, hexImage);
  if (defuse) DefuseBombAt(row, column);
}

void GamePlay::DefuseBombAt(std::int32_t row, std::int32_t column) {
  auto bomb = std::find_if(bombPlacingDetails.begin(), bombPlacingDetails.end(),
                           [&](const BombModedetails& b) { return b.hex.rowId == row && b.hex.columnId == column; });
  // Most cleared cells hold no bomb, and for those nothing changes.
  if (bomb == bombPlacingDetails.end()) return;
  HexData* cell = FindHexData(row, column);
  if (cell && cell->hexImg && cell->hexImg->gameObject()->childCount() > 0) {
    cell->hexImg->sprite = hexImage;
    cell->hexImg->color = EmptyTint();
    engine::Engine::current()->scene().Destroy(cell->hexImg->gameObject()->GetChild(0));
  }
  // Erasing invalidates the iterator, so the stored record is removed by row and column instead.
  // The record goes even when the cell had no label to destroy.
  bombPlacingDetails.erase(bomb);
  if (GameDataManager* document = GameDataManager::instance) document->removeBombNode(row, column);
}

engine::Routine GamePlay::UpdateScore(std::int32_t ScoreToUpdate) {
  const std::int32_t points = ScoreToUpdate;
  const std::int32_t from = Score;
  Score += points;
  engine::PlayerPrefs::SetInt("lastscore_" + GameModeName(GamePlayMode), Score);
  // A beaten best is stored with the move that earned it; the label catches up when the
  // count-up ends.
  if (Score > BestScore && BestScoreCounts()) {
    RaiseStoredBest(Score);
  }
  engine::Ref<engine::Text> label = txtScore;
  if (label) label->gameObject()->transform().SetLocalScale({1.2f, 1.2f, 1.2f});
  // Fewer than 10 points never happen; the step of 1 only keeps such a count finite.
  const std::int32_t step = std::max(1, points / 10);
  for (std::int32_t count = from; count <= Score; count += step) {
    if (label) label->text = std::to_string(count);
    co_await engine::WaitForSeconds(0.001f);
  }
  ShowFinalScore();
}

void GamePlay::ShowFinalScore() {
  if (txtScore) {
    txtScore->text = std::to_string(Score);
    txtScore->gameObject()->transform().SetLocalScale({1.f, 1.f, 1.f});
  }
  if (Score > BestScore && BestScoreCounts()) {
    BestScore = Score;
    RaiseStoredBest(BestScore);
    if (txtBestScore) txtBestScore->text = LocalizedFormat("TxtBestNum", BestScore);
  }
}

}  // namespace game
