/*
 * Plays daily games on a pinned date and checks what the date decides and what a finished game
 * leaves behind. LaunchOn sets the date override and then launches, the harness plays a game to
 * its end, and the tests read the results back from the records store and the stored preferences.
 * They cover the dealt pieces, the replay, the best score, the streak, a retry for fun and the
 * effect of a hint.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/player_prefs.h"
#include "game/board/game_rules.h"
#include "game/board/hex.h"
#include "game/records/records_store.h"
#include "records_harness.h"
#include "rules/replay_player.h"
#include "ui/daily_challenge.h"
#include "ui/game_over.h"
#include "ui/game_recorder.h"
#include "ui/game_statistics.h"
#include "ui/hint_coach.h"

namespace app::testing {
namespace {

using rules::ReplayKind;

class DailyChallengeScenario : public RecordsHarness {
 protected:
  // The override is static and would outlive the test, so a later test in the same process would
  // run on this date.
  ~DailyChallengeScenario() override { game::DailyChallenge::dateOverride.reset(); }

  // The date has to be set before the launch, because the launch already deals the first tray from
  // it.
  void LaunchOn(const char* date, const char* mode = "daily") {
    game::DailyChallenge::dateOverride = rules::ParseDate(date);
    LaunchAndSettle(mode);
  }
};

TEST_F(DailyChallengeScenario, OneDateDealsOneTrayOnEveryLaunchAndAnotherDateAnother) {
  LaunchOn("2027-01-05");
  const std::vector<std::string> first = DealtTray();
  // Another engine seed: only the date decides the daily's pieces.
  game::DailyChallenge::dateOverride = rules::ParseDate("2027-01-05");
  // 999 replaces the harness's usual engine seed while the date stays the same.
  LaunchAndSettle("daily", 999);
  EXPECT_EQ(DealtTray(), first);
  LaunchOn("2027-01-06");
  EXPECT_NE(DealtTray(), first);
  // Same date as the first launch, so only the mode can account for the different tray.
  LaunchOn("2027-01-05", "hex");
  EXPECT_NE(DealtTray(), first) << "a plain game deals from the engine's seed";
}

TEST_F(DailyChallengeScenario, TheScoredGameIsKeptWithAReplayThatPlaysToTheSameEndAndRetryIsForFun) {
  LaunchOn("2027-01-05");
  PlayToTheEnd();
  // Copied now because the retry below starts a new game with its own score.
  const std::int32_t score = controller().Score;
  const std::vector<rules::Replay> kept = game::RecordsStore::Recent(ReplayKind::Daily);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].result.score, score);
  EXPECT_GT(kept[0].result.moves, 10) << "a whole game was played";
  EXPECT_EQ(kept[0].result.moves, controller().TotalMoves);
  EXPECT_EQ(kept[0].played, (rules::CalendarDate{2027, 1, 5}));
  const auto has = [&](rules::ReplayStep::Kind kind) {
    return std::any_of(kept[0].steps.begin(), kept[0].steps.end(),
                       [kind](const rules::ReplayStep& s) { return s.kind == kind; });
  };
  // The replay must contain a trash and an undo as well as placements, so the check below covers
  // those kinds of step too.
  EXPECT_TRUE(has(rules::ReplayStep::Kind::Trash));
  EXPECT_TRUE(has(rules::ReplayStep::Kind::Undo));
  // Plays the recorded steps again under the scene's own setup and compares the outcome with the
  // recorded result.
  const rules::ReplayCheck check = rules::CheckReplay(game::GameRecorder::SceneSetup(), kept[0]);
  EXPECT_TRUE(check.valid) << check.problem;
  EXPECT_EQ(game::RecordsStore::Best(ReplayKind::Daily).size(), 1u);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(game::DailyChallenge::kBestKey), score);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(game::DailyChallenge::kStreakKey), 1);
  EXPECT_EQ(game::DailyChallenge::ShareText(kept[0]), "Tessaro daily 2027-01-05: " + std::to_string(score));

  // Retry deals the day's pieces again, for fun: kept to watch, never in the table.
  Retry();
  PlayToTheEnd();
  EXPECT_EQ(game::RecordsStore::Recent(ReplayKind::Daily).size(), 2u);
  // The newest-games list grows to two while the table stays at one, and the best keeps the first
  // score whatever the second game reached.
  EXPECT_EQ(game::RecordsStore::Best(ReplayKind::Daily).size(), 1u);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(game::DailyChallenge::kBestKey), score);

  // A relaunch the next day still shows the streak; the day after, it has ended.
  LaunchOn("2027-01-06", "hex");
  EXPECT_EQ(engine::PlayerPrefs::GetInt(game::DailyChallenge::kStreakKey), 1);
  LaunchOn("2027-01-07", "hex");
  EXPECT_EQ(engine::PlayerPrefs::GetInt(game::DailyChallenge::kStreakKey), 0);
}

// A hint makes a game coached: it stays among the newest to be watched, but ranks in no table
// and gives the daily no best; the same game without a hint does both.
TEST_F(DailyChallengeScenario, ACoachedGameIsKeptToWatchButRanksNowhere) {
  struct Case {
    const char* mode;
    ReplayKind kind;
    bool hinted;
  };
  // Each mode runs with and without a hint, so a missing table entry can be put down to the hint
  // and not to the mode.
  for (const Case c : {Case{"daily", ReplayKind::Daily, false}, Case{"daily", ReplayKind::Daily, true},
                       Case{"hex", ReplayKind::Hex, false}, Case{"hex", ReplayKind::Hex, true}}) {
    SCOPED_TRACE(std::string(c.mode) + (c.hinted ? " with a hint" : " without"));
    // Every case needs an empty store: replays left by the previous case would upset the counts of
    // one, and a second daily on the same date would be for fun and unranked anyway.
    engine::PlayerPrefs::DeleteAll();
    LaunchOn("2027-01-05", c.mode);
    if (c.hinted) {
      // Limits the hint search by nodes, and a single engine step is then enough for the hint to
      // be shown.
      game::HintCoach::instance->budget = {.nodes = 3000};
      game::HintCoach::instance->RequestHint();
      engine().Step();
      ASSERT_EQ(game::HintCoach::instance->hintsShown(), 1);
      // Guards the rest of the case: if the hint had not marked the game as coached, the checks
      // below would be testing an ordinary game.
      ASSERT_TRUE(game::GameStatistics::instance->coached());
    }
    PlayToTheEnd();
    EXPECT_EQ(game::RecordsStore::Recent(c.kind).size(), 1u);
    EXPECT_EQ(game::RecordsStore::Best(c.kind).size(), c.hinted ? 0u : 1u);
    // The daily best belongs to the daily alone, so the plain cases are judged by their table
    // only.
    if (c.kind == ReplayKind::Daily) {
      EXPECT_EQ(engine::PlayerPrefs::GetInt(game::DailyChallenge::kBestKey), c.hinted ? 0 : controller().Score);
    }
  }
}

}  // namespace
}  // namespace app::testing
