/*
 * Turns a calendar date into the seed of a daily game and tracks whether that game counts. Arm and
 * Resume set the date, the attempt state and the static `GamePlay::dealSeed`; Disarm and
 * destruction clear the seed again. Finished keeps the replay, may raise the stored best, and
 * leaves the daily armed but no longer scored.
 */
#include "ui/daily_challenge.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "engine/platform/player_prefs.h"
#include "game/board/game_play.h"
#include "game/common/localized_text.h"
#include "game/records/records_store.h"
#include "localization/composite_format.h"

namespace game {

rules::CalendarDate DailyChallenge::Today() {
  if (dateOverride) return *dateOverride;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return {};
  // `tm_year` counts from 1900 and `tm_mon` from 0: 5 January 2027 arrives as 127, 0, 5.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void DailyChallenge::Awake() { instance = this; }

void DailyChallenge::OnDestroy() {
  if (instance == this) {
    instance = nullptr;
    // The seed is static and outlives this object; left set, it would still be there for later
    // games.
    GamePlay::dealSeed.reset();
  }
}

void DailyChallenge::Start() { ShowStreakAndBest(); }

void DailyChallenge::Arm() {
  date_ = Today();
  armed_ = true;
  scored_ = RecordsStore::TakeDailyAttempt(date_);
  GamePlay::dealSeed = rules::DailySeed(date_);
  ShowStreakAndBest();
}

// Becomes true once Finished clears `scored_`, so ask before that call whether the ended game
// counted.
bool DailyChallenge::PlayingForFun() { return PlayingDaily() && !instance->scored_; }

bool DailyChallenge::PlayingDaily() { return instance && instance->armed_; }

void DailyChallenge::Resume(const rules::CalendarDate& date, bool scored) {
  date_ = date;
  armed_ = true;
  scored_ = scored;
  // Seeded from the stored date, not Today(), so a game resumed after midnight keeps its own
  // pieces.
  GamePlay::dealSeed = rules::DailySeed(date_);
  ShowStreakAndBest();
}

void DailyChallenge::Disarm() {
  armed_ = false;
  scored_ = false;
  GamePlay::dealSeed.reset();
}

void DailyChallenge::Finished(const rules::Replay& game, bool counts) {
  lastGame_ = game;
  if (scored_ && counts) {
    const int best = engine::PlayerPrefs::GetInt(kBestKey, 0);
    // With 4210 stored, a score of 3900 leaves 4210.
    engine::PlayerPrefs::SetInt(kBestKey, std::max(best, game.result.score));
  }
  // Another game today, from Retry, is for fun.
  scored_ = false;
  ShowStreakAndBest();
}

void DailyChallenge::ShowStreakAndBest() {
  const rules::CalendarDate today = Today();
  if (dayLabel) dayLabel->text = std::to_string(today.day);
  const std::int32_t streak = RecordsStore::DailyStreak(today);
  // An absent key reads as -1, so even a first streak of 0 is written; later calls write only a
  // change.
  if (engine::PlayerPrefs::GetInt(kStreakKey, -1) != streak) engine::PlayerPrefs::SetInt(kStreakKey, streak);
}

std::string DailyChallenge::ShareText(const rules::Replay& game) {
  const std::vector<std::string> args{rules::FormatDate(game.played), std::to_string(game.result.score)};
  return omu::FormatComposite(LocalizedText("TxtDailyShare"), args)
      .value_or("Tessaro daily " + args[0] + ": " + args[1]);
}

}  // namespace game
