/*
 * Each call reads the stored text, parses it, changes the parsed copy and writes it back, so the
 * settings store is the one home of the records and nothing is cached here. Only the set of keys
 * already reported as damaged outlives a call. Because a write holds just what could be parsed,
 * damaged entries leave the store when their key is next written.
 */
#include "game/records/records_store.h"

#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "game/records/records_table.h"

namespace game {
namespace {

constexpr const char* kDailyDaysKey = "daily_days";

std::string BestKey(rules::ReplayKind kind) { return std::string("records_") + rules::ReplayKindName(kind); }
std::string RecentKey(rules::ReplayKind kind) { return std::string("replays_") + rules::ReplayKindName(kind); }

// Each damaged key is reported once a run, however often it is read.
void ReportDamage(const std::string& key, int skipped) {
  static std::set<std::string> reported;
  // The count is tested first, so an undamaged read does not use up the key's one report.
  if (skipped > 0 && reported.insert(key).second)
    engine::LogWarning("game", "{} damaged entries in the stored \"{}\" were left out", skipped, key);
}

std::vector<rules::Replay> ReadList(const std::string& key) {
  ReplayList list = ReadReplayList(engine::PlayerPrefs::GetString(key));
  ReportDamage(key, list.skipped);
  // A member of a local is not moved implicitly; without the move the whole list would be copied.
  return std::move(list.replays);
}

}  // namespace

int RecordsStore::Keep(const rules::Replay& game, bool scored) {
  // Named so that it lives until the return; an unnamed temporary would end here, before either
  // write.
  const engine::PlayerPrefs::Batch together;
  std::vector<rules::Replay> recent = ReadList(RecentKey(game.kind));
  KeepRecent(recent, game, kRecent);
  engine::PlayerPrefs::SetString(RecentKey(game.kind), WriteReplayList(recent));
  if (!scored) return -1;
  std::vector<rules::Replay> best = ReadList(BestKey(game.kind));
  const int rank = RankIn(best, game, kBest);
  // At −1 the table is unchanged, so there is nothing to write.
  if (rank >= 0) engine::PlayerPrefs::SetString(BestKey(game.kind), WriteReplayList(best));
  return rank;
}

std::vector<rules::Replay> RecordsStore::Best(rules::ReplayKind kind) { return ReadList(BestKey(kind)); }
std::vector<rules::Replay> RecordsStore::Recent(rules::ReplayKind kind) { return ReadList(RecentKey(kind)); }

rules::DailyBook RecordsStore::DailyDays() {
  int ignored = 0;
  rules::DailyBook book = rules::DailyBook::Parse(engine::PlayerPrefs::GetString(kDailyDaysKey), &ignored);
  ReportDamage(kDailyDaysKey, ignored);
  return book;
}

bool RecordsStore::TakeDailyAttempt(const rules::CalendarDate& date) {
  rules::DailyBook book = DailyDays();
  if (!book.Take(date)) return false;
  engine::PlayerPrefs::SetString(kDailyDaysKey, book.Text());
  return true;
}

std::int32_t RecordsStore::DailyStreak(const rules::CalendarDate& today) { return DailyDays().Streak(today); }

std::int32_t RecordsStore::DailyBest() {
  const std::vector<rules::Replay> best = Best(rules::ReplayKind::Daily);
  // The front entry is the highest because RankIn keeps the stored order best-first.
  return best.empty() ? 0 : best.front().result.score;
}

}  // namespace game
