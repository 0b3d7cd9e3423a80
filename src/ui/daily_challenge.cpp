#include "ui/daily_challenge.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "game/board/game_hex_colors.h"
#include "game/board/game_play.h"
#include "game/board/hex.h"
#include "game/board/hex_tray_manager.h"
#include "game/common/localized_text.h"
#include "game/records/records_store.h"
#include "localization/composite_format.h"
#include "rules/replay_player.h"

namespace game {

rules::CalendarDate DailyChallenge::Today() {
  if (dateOverride) return *dateOverride;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return {};
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

rules::Session::Setup DailyChallenge::SceneSetup() {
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

void DailyChallenge::Awake() { instance = this; }

void DailyChallenge::OnDestroy() {
  if (GamePlay* controller = GamePlay::instance) {
    controller->OnGameOpened.RemoveListener(opened_);
    controller->OnStepTaken.RemoveListener(step_);
    controller->OnLinesFound.RemoveListener(lines_found_);
    controller->OnGameEnded.RemoveListener(ended_);
  }
  if (instance == this) {
    instance = nullptr;
    GamePlay::dealSeed.reset();
  }
}

void DailyChallenge::Start() {
  // A scene built in part for a test may have no game screen; then there is nothing to record.
  if (GamePlay* controller = GamePlay::instance) {
    opened_ = controller->OnGameOpened.AddListener([this] { OnGameOpened(); });
    step_ = controller->OnStepTaken.AddListener([this](rules::ReplayStep step) {
      if (armed_) game_.steps.push_back(step);
    });
    lines_found_ = controller->OnLinesFound.AddListener([this](std::int32_t lines, engine::Vector2) {
      if (armed_) lines_ += lines;
    });
    ended_ = controller->OnGameEnded.AddListener([this] {
      if (armed_) StartCoroutine(KeepWhenSettled());
    });
  }
  ShowStreakAndBest();
}

void DailyChallenge::Arm() {
  date_ = Today();
  armed_ = true;
  scored_ = RecordsStore::TakeDailyAttempt(date_);
  GamePlay::dealSeed = rules::DailySeed(date_);
  ShowStreakAndBest();
}

void DailyChallenge::Disarm() {
  armed_ = false;
  scored_ = false;
  GamePlay::dealSeed.reset();
}

void DailyChallenge::OnGameOpened() {
  game_ = {};
  game_.kind = rules::ReplayKind::Daily;
  game_.played = date_;
  game_.seed = rules::DailySeed(date_);
  lines_ = 0;
}

engine::Routine DailyChallenge::KeepWhenSettled() {
  co_await engine::NextFrame();
  KeepGame();
}

void DailyChallenge::KeepGame() {
  const GamePlay* controller = GamePlay::instance;
  if (!armed_ || !controller) return;
  game_.result = {controller->Score, lines_, controller->TotalMoves};
  // What the screen played must be what the rules give; a game that is not is kept nowhere,
  // so no record ever shows a replay that plays out otherwise.
  const rules::ReplayCheck check = rules::CheckReplay(SceneSetup(), game_);
  if (!check.valid) {
    engine::LogWarning("game", "the daily game of {} is not kept: {}", rules::FormatDate(date_), check.problem);
  } else {
    RecordsStore::Keep(game_, scored_);
    lastGame_ = game_;
    if (scored_) {
      const int best = engine::PlayerPrefs::GetInt(kBestKey, 0);
      engine::PlayerPrefs::SetInt(kBestKey, std::max(best, game_.result.score));
    }
  }
  // Another game today, from Retry, is for fun.
  scored_ = false;
  ShowStreakAndBest();
}

void DailyChallenge::ShowStreakAndBest() {
  const rules::CalendarDate today = Today();
  if (dayLabel) dayLabel->text = std::to_string(today.day);
  const std::int32_t streak = RecordsStore::DailyStreak(today);
  if (engine::PlayerPrefs::GetInt(kStreakKey, -1) != streak) engine::PlayerPrefs::SetInt(kStreakKey, streak);
}

std::string DailyChallenge::ShareText(const rules::Replay& game) {
  const std::vector<std::string> args{rules::FormatDate(game.played), std::to_string(game.result.score)};
  return omu::FormatComposite(LocalizedText("TxtDailyShare"), args)
      .value_or("Tessaro daily " + args[0] + ": " + args[1]);
}

}  // namespace game
