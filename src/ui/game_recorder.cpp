#include "ui/game_recorder.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/board/game_hex_colors.h"
#include "game/board/game_play.h"
#include "game/board/game_rules.h"
#include "game/board/hex.h"
#include "game/board/hex_tray_manager.h"
#include "game/records/records_store.h"
#include "game/state/game_data_manager.h"
#include "rules/replay_player.h"
#include "services/ads/rad.h"
#include "ui/daily_challenge.h"
#include "ui/game_statistics.h"

namespace game {
namespace {

rules::Mode RulesMode(GameMode mode) {
  switch (mode) {
    case GameMode::bomb: return rules::Mode::Bomb;
    case GameMode::timer: return rules::Mode::Timer;
    case GameMode::hex: break;
  }
  return rules::Mode::Hex;
}

}  // namespace

rules::Session::Setup GameRecorder::SceneSetup() {
  rules::Session::Setup setup;
  if (const HexTrayManager* tray = HexTrayManager::instance) {
    for (const auto& entry : tray->hexList) {
      Hex* piece = entry ? entry->GetComponent<Hex>() : nullptr;
      if (piece) setup.templates.push_back({entry->name, piece->RulesShape(), piece->blockProbability});
    }
  }
  if (const GameHexColors* colours = GameHexColors::instance) setup.colours = colours->DarkThemeHexColorData.size();
  const GamePlay* controller = GamePlay::instance;
  setup.refill = controller && controller->upcomingHexFillMode == UpcomingHexFillModeHex::AddNewOnAnyUse
                     ? rules::RefillMode::AddNewOnAnyUse
                     : rules::RefillMode::AddNewOnAllEmpty;
  return setup;
}

void GameRecorder::Awake() { instance = this; }

void GameRecorder::OnDestroy() {
  if (GamePlay* controller = GamePlay::instance) {
    controller->OnGameOpened.RemoveListener(opened_);
    controller->OnStepTaken.RemoveListener(step_);
    controller->OnLinesFound.RemoveListener(linesFound_);
    controller->OnGameEnded.RemoveListener(ended_);
  }
  RAD::OnUserEarnedReward.RemoveListener(reward_);
  if (instance == this) instance = nullptr;
}

void GameRecorder::Start() {
  GamePlay* controller = GamePlay::instance;
  if (!controller) return;
  opened_ = controller->OnGameOpened.AddListener([this] { OnGameOpened(); });
  step_ = controller->OnStepTaken.AddListener([this](rules::ReplayStep step) { Record(step); });
  // A watched advertisement's reward empties the trash: a step of the game too.
  reward_ = RAD::OnUserEarnedReward.AddListener([this] { Record({rules::ReplayStep::Kind::EmptyTrash}); });
  linesFound_ = controller->OnLinesFound.AddListener([this](std::int32_t lines, engine::Vector2) {
    if (recording_) lines_ += lines;
  });
  ended_ = controller->OnGameEnded.AddListener([this] {
    // Asked now: the statistics close the game in play at their next update.
    const GameStatistics* statistics = GameStatistics::instance;
    coached_ = statistics && statistics->coached();
    if (recording_) StartCoroutine(KeepWhenSettled());
  });
}

void GameRecorder::Record(rules::ReplayStep step) {
  if (!recording_) return;
  if (game_.kind == rules::ReplayKind::Timer)
    step.timeMs = static_cast<std::int32_t>(std::lround((engine::Time::time - openedAt_) * 1000.f));
  if (!game_.steps.empty() && step.timeMs < game_.steps.back().timeMs) step.timeMs = game_.steps.back().timeMs;
  game_.steps.push_back(step);
}

void GameRecorder::OnGameOpened() {
  const GameDataManager* document = GameDataManager::instance;
  recording_ = !(document && document->PlayFromLastStatus);
  const DailyChallenge* daily = DailyChallenge::instance;
  const bool isDaily = daily && daily->armed();
  // Asked as the screen opens the game, before its pool is made and its tray dealt.
  const rules::RandomSource& source = GameRandom();
  game_ = {};
  game_.kind = isDaily ? rules::ReplayKind::Daily : rules::KindOf(RulesMode(GamePlay::GamePlayMode));
  game_.seed = source.seed();
  game_.draws = source.draws();
  if (const HexTrayManager* tray = HexTrayManager::instance; tray && tray->HasRecordedTray())
    game_.opening = rules::Opening::TrayRecorded;
  game_.played = isDaily ? daily->date() : DailyChallenge::Today();
  lines_ = 0;
  openedAt_ = engine::Time::time;
  lastKept_.reset();
}

engine::Routine GameRecorder::KeepWhenSettled() {
  co_await engine::NextFrame();
  Keep();
}

void GameRecorder::Keep() {
  const GamePlay* controller = GamePlay::instance;
  if (!recording_ || !controller) return;
  recording_ = false;
  game_.result = {controller->Score, lines_, controller->TotalMoves};
  const rules::ReplayCheck check = rules::CheckReplay(SceneSetup(), game_);
  if (!check.valid) {
    engine::LogWarning("game", "the {} game that ended is not kept: {}", rules::ReplayKindName(game_.kind),
                       check.problem);
    return;
  }
  DailyChallenge* daily = DailyChallenge::instance;
  const bool isDaily = game_.kind == rules::ReplayKind::Daily;
  // A game a hint helped stays to be watched, but ranks in no table and sets no daily best.
  RecordsStore::Keep(game_, !coached_ && (!isDaily || (daily && daily->scored())));
  lastKept_ = game_;
  if (isDaily && daily) daily->Finished(game_, !coached_);
}

}  // namespace game
