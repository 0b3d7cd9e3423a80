// A game left for the next launch and finished there is recorded once, whole: its moves are
// kept beside the stored game, and the resumed screen deals on from where the game was left.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/player_prefs.h"
#include "game/board/game_rules.h"
#include "game/records/records_store.h"
#include "records_harness.h"
#include "rules/replay_player.h"
#include "ui/daily_challenge.h"
#include "ui/game_recorder.h"
#include "ui/game_statistics.h"

namespace app::testing {
namespace {

using rules::ReplayKind;

class ResumedRecordsScenario : public RecordsHarness {
 protected:
  ~ResumedRecordsScenario() override { game::DailyChallenge::dateOverride.reset(); }

  /// Plays `count` moves, first slot and cell that fit, taking the second one back.
  void PlayMoves(int count) {
    for (int move = 0; move < count && controller().IsGameInPlay(); ++move) {
      PlaceFirstFit();
      engine().Advance(0.3);
      if (move == 1 && controller().btnUndo->activeSelf()) {
        Tap(*controller().btnUndo);
        engine().Advance(0.6);
      }
    }
  }
  /// Quits and launches again on another engine seed, as a new process has; the resume
  /// check brings the stored game back.
  void Relaunch(std::uint64_t seed) {
    movesOfEarlierLaunches_ += controller().TotalMoves;
    Quit();
    LaunchAndSettle(std::nullopt, seed);
    ASSERT_TRUE(GameScreenShown()) << "the stored game resumed";
  }
  [[nodiscard]] int MovesOfTheWholeGame() const { return movesOfEarlierLaunches_ + controller().TotalMoves; }

  int movesOfEarlierLaunches_ = 0;
};

struct ResumeCase {
  const char* mode;
  ReplayKind kind;
  int relaunches;
};

// Each mode and the daily, left once or twice on the way (with a move taken back before and
// after), then finished: one record, with the moves of every launch, that plays to the end
// the screen reached; it ranks in its table as a game played in one go would.
TEST_F(ResumedRecordsScenario, AGameFinishedAfterARelaunchIsRecordedOnceWithAReplayThatChecksOut) {
  for (const ResumeCase c : {ResumeCase{"hex", ReplayKind::Hex, 2}, ResumeCase{"bomb", ReplayKind::Bomb, 1},
                             ResumeCase{"timer", ReplayKind::Timer, 1}, ResumeCase{"daily", ReplayKind::Daily, 2}}) {
    SCOPED_TRACE(std::string(c.mode) + ", " + std::to_string(c.relaunches) + " relaunches");
    engine::PlayerPrefs::DeleteAll();
    movesOfEarlierLaunches_ = 0;
    game::DailyChallenge::dateOverride = rules::ParseDate("2027-01-05");
    LaunchAndSettle(c.mode, 23);
    for (int launch = 0; launch < c.relaunches; ++launch) {
      PlayMoves(5);
      ASSERT_TRUE(controller().IsGameInPlay());
      Relaunch(101 + static_cast<std::uint64_t>(launch));
    }
    PlayToTheEnd();
    const std::vector<rules::Replay> kept = game::RecordsStore::Recent(c.kind);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].result.score, controller().Score);
    EXPECT_EQ(kept[0].result.moves, MovesOfTheWholeGame());
    EXPECT_GT(controller().TotalMoves, 3) << "moves were made after the last relaunch";
    EXPECT_EQ(std::count_if(kept[0].steps.begin(), kept[0].steps.end(),
                            [](const rules::ReplayStep& s) { return s.kind == rules::ReplayStep::Kind::Undo; }),
              c.kind == ReplayKind::Bomb ? 0 : c.relaunches + 1)
        << "one undo in each launch";
    const rules::ReplayCheck check = rules::CheckReplay(game::GameRecorder::SceneSetup(), kept[0]);
    EXPECT_TRUE(check.valid) << check.problem;
    EXPECT_EQ(game::RecordsStore::Best(c.kind).size(), 1u);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(game::GameRecorder::kRunningKey)) << "the ended game keeps no moves";
    const game::ModeStatistics statistics = game::ModeStatistics::Read(c.kind);
    EXPECT_EQ(statistics.played, 1) << "counted once, in its own kind";
    EXPECT_EQ(statistics.longestGameInMoves, MovesOfTheWholeGame());
    if (c.kind == ReplayKind::Daily) {
      EXPECT_TRUE(game::RecordsStore::Recent(ReplayKind::Hex).empty()) << "the resumed daily stays a daily";
      EXPECT_EQ(engine::PlayerPrefs::GetInt(game::DailyChallenge::kBestKey), controller().Score);
    }
  }
}

// Moves that cannot be trusted (a damaged store, or a game of another mode beside the stored
// one) leave the resumed game to the statistics alone: no replay is offered that would fail.
TEST_F(ResumedRecordsScenario, AResumedGameWithDamagedMovesCountsButIsKeptAsNoReplay) {
  for (const char* stored : {"running 1\nsource 12\nclock x\nscored 0\n", "garbage",
                             "running 1\nsource 0\nclock 0\nscored 0\ntessaro replay 1\nrules 1\nmode bomb\nseed 1\n"
                             "draws 0\nplayed 2027-01-05\nscore 0\nlines 0\nmoves 0\nend\n"}) {
    SCOPED_TRACE(stored);
    engine::PlayerPrefs::DeleteAll();
    LaunchAndSettle("hex", 23);
    PlayMoves(4);
    Quit();
    engine::PlayerPrefs::SetString(game::GameRecorder::kRunningKey, stored);
    LaunchAndSettle(std::nullopt, 23);
    ASSERT_TRUE(GameScreenShown()) << "the stored game resumed";
    PlayToTheEnd();
    EXPECT_TRUE(game::RecordsStore::Recent(ReplayKind::Hex).empty());
    EXPECT_TRUE(game::RecordsStore::Recent(ReplayKind::Bomb).empty());
    EXPECT_EQ(game::ModeStatistics::Read(game::GameMode::hex).played, 1);
  }
}

}  // namespace
}  // namespace app::testing
