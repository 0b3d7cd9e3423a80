/*
 * Follows the game in play by polling the controller each frame, and adds its totals to the stored
 * record of its kind. Update drives the whole cycle: it begins a run when play starts, gathers
 * moves and seconds, and closes the run when play stops. Controller events supply the lines, the
 * end flag and a new classification when a game opens. The run's counts are stored when focus is
 * lost, and Begin reads them back for a resumed session. Both the run and the record live under
 * keys built from the kind, so kind_ has to be right before any of them is touched.
 */
#include "ui/game_statistics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/platform/player_prefs.h"
#include "game/board/game_play.h"
#include "game/state/game_data_manager.h"
#include "ui/daily_challenge.h"

namespace game {
namespace {
using engine::PlayerPrefs;

// The record's fields by store name.
struct Field {
  const char* name;
  std::int32_t ModeStatistics::*value;
};
// Read, Write and Reset all walk this table, so a new figure needs an entry here to be stored. The
// names are part of the store keys: renaming one leaves its saved value behind.
constexpr std::array<Field, 8> kFields{{{"played", &ModeStatistics::played},
                                        {"bestScore", &ModeStatistics::bestScore},
                                        {"totalScore", &ModeStatistics::totalScore},
                                        {"totalLines", &ModeStatistics::totalLines},
                                        {"mostLines", &ModeStatistics::mostLinesInOneMove},
                                        {"longestGame", &ModeStatistics::longestGameInMoves},
                                        {"totalSeconds", &ModeStatistics::totalSeconds},
                                        {"coached", &ModeStatistics::coached}}};
// The order matters: Begin reads these by index and KeepRun writes its values in the same
// sequence.
constexpr std::array<const char*, 5> kRunFields{"runMoves", "runLines", "runMostLines", "runSeconds", "runCoached"};

std::int32_t SafeAdd(std::int32_t a, std::int32_t b) {
  // The sum is made in 64 bits and then limited to 0..INT32_MAX, so a full counter stays at
  // 2147483647 instead of overflowing, and 3 + -5 gives 0.
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, INT32_MAX));
}
}  // namespace

rules::ReplayKind ModeStatistics::KindOf(GameMode mode) {
  switch (mode) {
    case GameMode::bomb: return rules::ReplayKind::Bomb;
    case GameMode::timer: return rules::ReplayKind::Timer;
    case GameMode::hex: break;
  }
  // Never gives Daily, since a daily game is no mode of its own; Classify picks that kind.
  return rules::ReplayKind::Hex;
}

std::string ModeStatistics::Key(rules::ReplayKind kind, const std::string& name) {
  return std::string("stats_") + rules::ReplayKindName(kind) + "_" + name;
}

ModeStatistics ModeStatistics::Read(rules::ReplayKind kind) {
  ModeStatistics stats;
  // A value no game can leave (negative, from a damaged store) reads as 0.
  for (const Field& f : kFields) stats.*f.value = std::max(0, PlayerPrefs::GetInt(Key(kind, f.name), 0));
  return stats;
}

void ModeStatistics::Write(rules::ReplayKind kind) const {
  for (const Field& f : kFields) PlayerPrefs::SetInt(Key(kind, f.name), this->*f.value);
}

void ModeStatistics::Reset(rules::ReplayKind kind) {
  for (const Field& f : kFields) PlayerPrefs::DeleteKey(Key(kind, f.name));
  // The marker is not in kFields, so a later reset does not remove it. The counts of a run in
  // progress are not in the table either and survive the reset.
  PlayerPrefs::SetInt(Key(kind, "reset"), 1);
}

bool ModeStatistics::CountsSinceReset(rules::ReplayKind kind) {
  return PlayerPrefs::GetInt(Key(kind, "reset"), 0) != 0;
}

void GameStatistics::Awake() { instance = this; }

void GameStatistics::Start() {
  GamePlay* controller = GamePlay::instance;
  if (!controller) return;
  linesListener_ = controller->OnLinesFound.AddListener([this](std::int32_t lines, engine::Vector2) {
    if (!running_) return;
    run_.lines = SafeAdd(run_.lines, lines);
    run_.mostLines = std::max(run_.mostLines, lines);
  });
  // The end is only noted here. Update does the recording, once the controller is no longer in
  // play.
  endListener_ = controller->OnGameEnded.AddListener([this] { ended_ = true; });
  // A restart opens the next game in place: a restarted daily attempt is for fun.
  openListener_ = controller->OnGameOpened.AddListener([this] { Classify(); });
}

void GameStatistics::OnDestroy() {
  if (GamePlay* controller = GamePlay::instance) {
    controller->OnLinesFound.RemoveListener(linesListener_);
    controller->OnGameEnded.RemoveListener(endListener_);
    controller->OnGameOpened.RemoveListener(openListener_);
  }
  if (instance == this) instance = nullptr;
}

void GameStatistics::Classify() {
  kind_ = DailyChallenge::PlayingDaily() ? rules::ReplayKind::Daily : ModeStatistics::KindOf(GamePlay::GamePlayMode);
  // An attempt for fun is still followed, but it is neither recorded nor stored on focus loss.
  counts_ = !DailyChallenge::PlayingForFun();
}

void GameStatistics::Begin(rules::ReplayKind kind) {
  running_ = true;
  ended_ = false;
  kind_ = kind;
  // Counts kept for a game left last time belong to the game now resumed; a new game of
  // the mode has none (an end, a restart and the way home forget them).
  run_ = {};
  const GameDataManager* document = GameDataManager::instance;
  if (!document || !document->ActivingLastSession) {
    ForgetRun();
    // Starting from the controller's present count makes the first difference in Update 0.
    if (const GamePlay* controller = GamePlay::instance) lastTotalMoves_ = controller->TotalMoves;
    return;
  }
  // Negative stored counts are read as 0. The moves carry on from here: 20 stored and 3 made since
  // the resume give 23.
  run_.moves = std::max(0, PlayerPrefs::GetInt(ModeStatistics::Key(kind, kRunFields[0]), 0));
  run_.lines = std::max(0, PlayerPrefs::GetInt(ModeStatistics::Key(kind, kRunFields[1]), 0));
  run_.mostLines = std::max(0, PlayerPrefs::GetInt(ModeStatistics::Key(kind, kRunFields[2]), 0));
  run_.seconds = static_cast<float>(std::max(0, PlayerPrefs::GetInt(ModeStatistics::Key(kind, kRunFields[3]), 0)));
  run_.coached = PlayerPrefs::GetInt(ModeStatistics::Key(kind, kRunFields[4]), 0) != 0;
  if (const GamePlay* controller = GamePlay::instance) lastTotalMoves_ = controller->TotalMoves;
}

void GameStatistics::Update() {
  const GamePlay* controller = GamePlay::instance;
  if (!controller) return;
  const bool inPlay = controller->IsGameInPlay();
  // The start of a game is seen as a change from not running to in play, so Begin runs once and
  // not in each frame.
  if (inPlay && !running_) {
    Classify();
    Begin(kind_);
  }
  if (!running_) return;
  // A restart sets the moves back to 0: that game was left, a new one begins.
  if (controller->TotalMoves < lastTotalMoves_) {
    ForgetRun();
    Begin(kind_);
  }
  // Only the difference since the last frame is added, because the controller's own count does not
  // include moves from before a resume.
  run_.moves = SafeAdd(run_.moves, controller->TotalMoves - lastTotalMoves_);
  lastTotalMoves_ = controller->TotalMoves;
  if (inPlay && !controller->isGamePaused && focused_) {
    // Unscaled time is real time, so a changed time scale does not distort the seconds played.
    run_.seconds += engine::Time::unscaledDeltaTime;
  }
  // From here on the game is over or was left. Only the end event sets ended_, so a game abandoned
  // for another screen is forgotten without being recorded.
  if (inPlay) return;
  // The last placement's move is counted in the frame the game ends, before this one.
  if (ended_ && counts_) Record();
  // Comes after Record, and while kind_ still names this run, because the keys to delete are built
  // from it.
  ForgetRun();
  running_ = false;
  ended_ = false;
}

void GameStatistics::Record() {
  const GamePlay* controller = GamePlay::instance;
  const std::int32_t score = controller ? controller->Score : 0;
  ModeStatistics stats = ModeStatistics::Read(kind_);
  // A coached game raises this one counter and returns early, so its score, lines and time stay
  // out of the averages and bests.
  if (run_.coached) {
    stats.coached = SafeAdd(stats.coached, 1);
    stats.Write(kind_);
    return;
  }
  stats.played = SafeAdd(stats.played, 1);
  stats.bestScore = std::max(stats.bestScore, score);
  stats.totalScore = SafeAdd(stats.totalScore, score);
  stats.totalLines = SafeAdd(stats.totalLines, run_.lines);
  stats.mostLinesInOneMove = std::max(stats.mostLinesInOneMove, run_.mostLines);
  stats.longestGameInMoves = std::max(stats.longestGameInMoves, run_.moves);
  // Rounded to whole seconds: a game of 59.6 s adds 60.
  stats.totalSeconds = SafeAdd(stats.totalSeconds, static_cast<std::int32_t>(std::lround(run_.seconds)));
  stats.Write(kind_);
}

void GameStatistics::MarkCoached() {
  // Ignored when no run is being followed, so the mark cannot leak into the next game.
  if (running_) run_.coached = true;
}

void GameStatistics::OnApplicationFocus(bool hasFocus) {
  focused_ = hasFocus;
  // Stored on losing focus only; regaining it just lets the clock in Update run again.
  if (!hasFocus && running_ && counts_) KeepRun();
}

void GameStatistics::KeepRun() const {
  // Seconds are stored whole, so 12.4 comes back as 12 in a resumed game.
  const std::int32_t values[kRunFields.size()] = {run_.moves, run_.lines, run_.mostLines,
                                                  static_cast<std::int32_t>(std::lround(run_.seconds)),
                                                  run_.coached ? 1 : 0};
  for (std::size_t i = 0; i < kRunFields.size(); ++i) {
    PlayerPrefs::SetInt(ModeStatistics::Key(kind_, kRunFields[i]), values[i]);
  }
}

void GameStatistics::ForgetRun() const {
  for (const char* name : kRunFields) {
    if (PlayerPrefs::HasKey(ModeStatistics::Key(kind_, name))) PlayerPrefs::DeleteKey(ModeStatistics::Key(kind_, name));
  }
}

}  // namespace game
