/*
 * Builds a replay from the game-play controller's events and hands it to the records once the
 * rules have confirmed it. OnGameOpened starts a new replay or resumes the stored one, Record
 * appends the steps, and the end event leads to Keep one frame later. The flag recording_ governs
 * the whole path: while it is false, steps and lines are ignored and nothing is kept. StoreRunning
 * and ResumeRunning are the two halves of carrying an unfinished game over to another launch, and
 * CatchUpDraws completes the resume at the first step.
 */
#include "ui/game_recorder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/player_prefs.h"
#include "game/board/game_hex_colors.h"
#include "game/board/game_play.h"
#include "game/board/game_rules.h"
#include "game/board/hex.h"
#include "game/board/hex_tray_manager.h"
#include "game/records/records_store.h"
#include "game/records/running_replay.h"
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
  // Reached for hex and for a value outside the enumeration.
  return rules::Mode::Hex;
}

}  // namespace

rules::Session::Setup GameRecorder::SceneSetup() {
  rules::Session::Setup setup;
  if (const HexTrayManager* tray = HexTrayManager::instance) {
    // Empty entries and objects without a Hex component are left out; the others keep the order of
    // the list.
    for (const auto& entry : tray->hexList) {
      Hex* piece = entry ? entry->GetComponent<Hex>() : nullptr;
      if (piece) setup.templates.push_back({entry->name, piece->RulesShape(), piece->blockProbability});
    }
  }
  if (const GameHexColors* colours = GameHexColors::instance) setup.colours = colours->DarkThemeHexColorData.size();
  const GamePlay* controller = GamePlay::instance;
  // Without a controller the refill falls back to AddNewOnAllEmpty.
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
  // The reward event is static and does not depend on a controller, so its listener is removed
  // even when the controller is already gone.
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
  // This runs before the recording_ test because catching up can itself turn recording off, and
  // this step must then be dropped too.
  if (resumeDraws_) CatchUpDraws();
  if (!recording_) return;
  // Only timer games are stamped from the clock. Opened at 10.0 s, a step at 12.5 s gets 2500 ms.
  if (game_.kind == rules::ReplayKind::Timer)
    step.timeMs = static_cast<std::int32_t>(std::lround((engine::Time::time - openedAt_) * 1000.f));
  // Step times never run backwards: after a step at 1500 ms, one stamped 1480 is stored as 1500.
  if (!game_.steps.empty() && step.timeMs < game_.steps.back().timeMs) step.timeMs = game_.steps.back().timeMs;
  game_.steps.push_back(step);
}

void GameRecorder::OnGameOpened() {
  const GameDataManager* document = GameDataManager::instance;
  // Cleared for new and resumed games alike, so the earlier game's replay is not offered for this
  // one.
  lastKept_.reset();
  resumeDraws_.reset();
  movesBefore_ = 0;
  // ResumeRunning sets the replay, lines, moves and clock itself, so the setup of a new game below
  // must not run after it.
  if (document && document->PlayFromLastStatus) {
    recording_ = ResumeRunning();
    return;
  }
  recording_ = true;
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
}

bool GameRecorder::ResumeRunning() {
  const std::string stored = engine::PlayerPrefs::GetString(kRunningKey);
  if (stored.empty()) {
    engine::LogInfo("game", "the resumed game was stored without its moves: it counts, but is kept as no replay");
    return false;
  }
  std::string error;
  std::optional<RunningReplay> running = ReadRunningReplay(stored, error);
  // A mismatch is turned into the same empty result as a failed read, so both end in the one
  // warning below.
  if (running && rules::ModeOf(running->replay.kind) != RulesMode(GamePlay::GamePlayMode))
    error = "they belong to another mode", running.reset();
  if (!running) {
    engine::LogWarning("game", "the resumed game's stored moves are damaged ({}): it counts, but is kept as no replay",
                       error);
    return false;
  }
  game_ = std::move(running->replay);
  lines_ = game_.result.lines;
  movesBefore_ = game_.result.moves;
  // The opening time is moved back by the time already played. With 90000 ms stored and the engine
  // at 5 s it becomes -85, so a step at 6 s is stamped 91000 ms.
  openedAt_ = engine::Time::time - static_cast<float>(running->clockMs) / 1000.f;
  // The screen makes the draw pool again as it resumes: from where the game first opened it
  // is the pool the game had. The first step then moves the source on to where it was left.
  rules::RandomSource& source = GameRandom();
  source.Reseed(game_.seed);
  source.Skip(game_.draws);
  // Example: a game opened at draw 10 and stored at draw 34 puts the source at 10 now and keeps 34
  // here. If making the pool brings it to 16, the first step skips the other 18.
  resumeDraws_ = running->sourceDraws;
  if (DailyChallenge* daily = DailyChallenge::instance; daily && game_.kind == rules::ReplayKind::Daily)
    daily->Resume(game_.played, running->scoredDaily);
  return true;
}

void GameRecorder::CatchUpDraws() {
  rules::RandomSource& source = GameRandom();
  // Requires resumeDraws_ to hold a value, which Record checks. The exchange empties it, so the
  // catch-up happens once per resume.
  const std::uint64_t target = *std::exchange(resumeDraws_, std::nullopt);
  // The source is only moved forwards here. Past the target the subtraction below would wrap
  // around, and the replay could no longer match the game.
  if (source.draws() > target) {
    engine::LogWarning("game", "the resumed game drew more than it had when stored: it is kept as no replay");
    recording_ = false;
    return;
  }
  source.Skip(target - source.draws());
}

std::int32_t GameRecorder::MovesSoFar() const {
  const GamePlay* controller = GamePlay::instance;
  // With 12 moves before the resume and 5 on the screen's own counter, this gives 17.
  return movesBefore_ + (controller ? controller->TotalMoves : 0);
}

void GameRecorder::StoreRunning() const {
  const GamePlay* controller = GamePlay::instance;
  if (!recording_ || !controller) {
    // Moves left from an earlier save are removed, so they cannot be paired with a game they do
    // not belong to.
    ForgetRunning();
    return;
  }
  RunningReplay running;
  running.replay = game_;
  running.replay.result = {controller->Score, lines_, MovesSoFar()};
  // A resumed game stored again before its first step still stands where it was left.
  running.sourceDraws = resumeDraws_.value_or(GameRandom().draws());
  running.clockMs = static_cast<std::int32_t>(std::lround(std::max(0.f, engine::Time::time - openedAt_) * 1000.f));
  const DailyChallenge* daily = DailyChallenge::instance;
  running.scoredDaily = game_.kind == rules::ReplayKind::Daily && daily && daily->scored();
  engine::PlayerPrefs::SetString(kRunningKey, WriteRunningReplay(running));
}

void GameRecorder::ForgetRunning() {
  if (engine::PlayerPrefs::HasKey(kRunningKey)) engine::PlayerPrefs::DeleteKey(kRunningKey);
}

engine::Routine GameRecorder::KeepWhenSettled() {
  // The wait lets the last move reach TotalMoves before Keep reads it; without it the result could
  // be one move short and fail the check.
  co_await engine::NextFrame();
  Keep();
}

void GameRecorder::Keep() {
  const GamePlay* controller = GamePlay::instance;
  if (!recording_ || !controller) return;
  // Turned off before the check, so a rejected game is finished with as well, and a second call
  // does nothing.
  recording_ = false;
  game_.result = {controller->Score, lines_, MovesSoFar()};
  // The rules replay the steps against the result set just above. On failure lastKept_ stays
  // empty, so no replay is offered.
  const rules::ReplayCheck check = rules::CheckReplay(SceneSetup(), game_);
  if (!check.valid) {
    engine::LogWarning("game", "the {} game that ended is not kept: {}", rules::ReplayKindName(game_.kind),
                       check.problem);
    return;
  }
  DailyChallenge* daily = DailyChallenge::instance;
  // A daily game ranks only if its attempt was scored. Whether it ranks or not, a valid game still
  // becomes lastKept_ below.
  const bool isDaily = game_.kind == rules::ReplayKind::Daily;
  // A game a hint helped stays to be watched, but ranks in no table and sets no daily best.
  RecordsStore::Keep(game_, !coached_ && (!isDaily || (daily && daily->scored())));
  lastKept_ = game_;
  if (isDaily && daily) daily->Finished(game_, !coached_);
}

}  // namespace game
