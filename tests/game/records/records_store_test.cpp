/*
 * Checks the ranking of replays in a table, the text form of a replay list, and the store that
 * keeps recent games, best games and daily attempts. Game builds a small replay whose score and
 * seed tell games apart. The store is used through static calls on the shared player preferences,
 * so its fixture switches those to memory and empties them before each test.
 */
#include "game/records/records_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "game/records/records_table.h"

namespace game {
namespace {

using rules::Replay;
using rules::ReplayKind;

// A daily game ignores the seed argument: its seed is derived from the date, which therefore has
// to be set first. The last value of the step is 900 for a timer game and -1 for the other kinds.
Replay Game(ReplayKind kind, std::int32_t score, std::uint32_t seed = 1) {
  Replay replay;
  replay.kind = kind;
  replay.seed = seed;
  replay.played = {2027, 1, 5};
  if (kind == ReplayKind::Daily) replay.seed = rules::DailySeed(replay.played);
  replay.steps = {{rules::ReplayStep::Kind::Place, 0, 30, kind == ReplayKind::Timer ? 900 : -1}};
  replay.result = {score, score / 100, 1};
  return replay;
}

std::vector<std::int32_t> Scores(const std::vector<Replay>& table) {
  std::vector<std::int32_t> scores;
  for (const Replay& replay : table) scores.push_back(replay.result.score);
  return scores;
}

TEST(RecordsTable, RanksBestFirstAndEqualScoresKeepTheirOrder) {
  std::vector<Replay> table;
  struct Case {
    std::int32_t score;
    std::uint32_t seed;
    int rank;
  };
  // With a limit of 4 the table holds 900, 700, 500, 500 after the fourth game. The 100 and the
  // third 500 would come fifth, so they get -1, and 950 pushes out the 500 of seed 3.
  const Case cases[] = {{500, 1, 0}, {900, 2, 0}, {500, 3, 2}, {700, 4, 1}, {100, 5, -1}, {500, 6, -1}, {950, 7, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    EXPECT_EQ(RankIn(table, Game(ReplayKind::Hex, c.score, c.seed), 4), c.rank);
  }
  EXPECT_EQ(Scores(table), (std::vector<std::int32_t>{950, 900, 700, 500}));
  EXPECT_EQ(table.back().seed, 1u) << "the earlier of two equal games stays ahead and the later drops out";
}

TEST(ReplayListText, ReadsBackWhatIsWrittenAndSkipsDamagedEntries) {
  const std::vector<Replay> games = {Game(ReplayKind::Timer, 300), Game(ReplayKind::Timer, 200, 9)};
  const std::string text = WriteReplayList(games);
  ReplayList list = ReadReplayList(text);
  EXPECT_EQ(list.replays, games);
  EXPECT_EQ(list.skipped, 0);

  // One damaged entry and one of another rules version between two good ones.
  std::string other = rules::WriteReplay(games[0]);
  other.replace(other.find("rules 1"), 7, "rules 9");
  const std::string damaged = rules::WriteReplay(games[0]) + "tessaro replay 1\nmode hex\nend\n" + other +
                              rules::WriteReplay(games[1]) + "trailing garbage";
  list = ReadReplayList(damaged);
  EXPECT_EQ(list.replays, games);
  // The cut-short entry, the one with rules 9 and the trailing text count as one skip each.
  EXPECT_EQ(list.skipped, 3);
  EXPECT_TRUE(ReadReplayList("").replays.empty());
}

class RecordsStoreTest : public ::testing::Test {
 protected:
  RecordsStoreTest() {
    engine::PlayerPrefs::UseMemory();
    engine::PlayerPrefs::DeleteAll();
  }
};

TEST_F(RecordsStoreTest, KeepsTheTwentyNewestAndTheTenBestOfEachKindApart) {
  for (int i = 0; i < 25; ++i) RecordsStore::Keep(Game(ReplayKind::Bomb, i * 10, static_cast<std::uint32_t>(i)));
  RecordsStore::Keep(Game(ReplayKind::Hex, 5));
  const std::vector<Replay> recent = RecordsStore::Recent(ReplayKind::Bomb);
  ASSERT_EQ(recent.size(), RecordsStore::kRecent);
  // Newest first: of seeds 0 to 24 the twenty kept are 24 down to 5.
  EXPECT_EQ(recent.front().seed, 24u);
  EXPECT_EQ(recent.back().seed, 5u);
  EXPECT_EQ(Scores(RecordsStore::Best(ReplayKind::Bomb)),
            (std::vector<std::int32_t>{240, 230, 220, 210, 200, 190, 180, 170, 160, 150}));
  EXPECT_EQ(Scores(RecordsStore::Best(ReplayKind::Hex)), (std::vector<std::int32_t>{5}));
  EXPECT_TRUE(RecordsStore::Best(ReplayKind::Timer).empty());
}

TEST_F(RecordsStoreTest, AnUnscoredDailyIsKeptToWatchButNeverRanks) {
  ASSERT_TRUE(RecordsStore::TakeDailyAttempt({2027, 1, 5}));
  EXPECT_EQ(RecordsStore::Keep(Game(ReplayKind::Daily, 400)), 0);
  EXPECT_FALSE(RecordsStore::TakeDailyAttempt({2027, 1, 5}));
  // 9000 beats 400, but the false argument keeps the game out of the ranking, so the best stays
  // 400 while both games appear in the recent list.
  EXPECT_EQ(RecordsStore::Keep(Game(ReplayKind::Daily, 9000), false), -1);
  EXPECT_EQ(RecordsStore::DailyBest(), 400);
  EXPECT_EQ(RecordsStore::Recent(ReplayKind::Daily).size(), 2u);
  // A streak that ended yesterday still counts before today's attempt is taken.
  EXPECT_EQ(RecordsStore::DailyStreak({2027, 1, 6}), 1);
}

TEST_F(RecordsStoreTest, GarbageStoredDatesAreLoggedOnceAndLeftOut) {
  // An entry holds the first day of a run and its length in days: taking the attempt of the 5th
  // turns 2027-01-04+1 into 2027-01-04+2.
  engine::PlayerPrefs::SetString("daily_days", "2027-01-04+1,1970-13-45+2,\xff\xfe");
  const int warnings = engine::Log::Count(engine::LogLevel::Warning);
  EXPECT_EQ(RecordsStore::DailyStreak({2027, 1, 5}), 1);
  EXPECT_TRUE(RecordsStore::TakeDailyAttempt({2027, 1, 5}));
  EXPECT_EQ(RecordsStore::DailyStreak({2027, 1, 5}), 2);
  // Two bad entries, present for more than one call, must add a single warning.
  EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), warnings + 1);
  EXPECT_EQ(engine::PlayerPrefs::GetString("daily_days"), "2027-01-04+2") << "the garbage is gone once rewritten";
}

}  // namespace
}  // namespace game
