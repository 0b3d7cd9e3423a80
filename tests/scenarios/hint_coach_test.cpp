// The coach: a hint shows a move as a ghost and moves nothing; a game that showed one keeps
// no best score or record and is counted apart.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/player_prefs.h"
#include "game/board/game_rules.h"
#include "game_harness.h"
#include "rules/moves.h"
#include "ui/game_statistics.h"
#include "ui/hint_coach.h"
#include "ui/play_feedback.h"
#include "ui/statistics_screen.h"

namespace app::testing {
namespace {

using game::GameMode;
using game::HintCoach;
using game::ModeStatistics;

class HintCoachTest : public GameHarness {
 protected:
  // The launch stops at the main screen, so a test can prepare stored values before it opens a
  // mode with Open.
  HintCoachTest() : GameHarness(HarnessOptions{.openGame = false}) {}

  // Starts a mode in the running launch and lets the board and tray settle before the coach is
  // used. A failed ASSERT here returns from Open only; the calling test goes on.
  void Open(const std::string& mode) {
    std::string error;
    ASSERT_TRUE(StartModeFromCommandLine(mode, error)) << error;
    engine.Advance(1.0);
    // A small node budget: the same answer on every machine and build, quickly.
    coach().budget = {.nodes = 3000};
  }
  // Looked up on each call, because a relaunch builds a new scene and a kept reference would point
  // into the old one.
  [[nodiscard]] static HintCoach& coach() { return *HintCoach::instance; }
  [[nodiscard]] bool GameOverShown() const {
    const game::GameOver* over = game::GameOver::instance;
    return over && over->GameOverUI && over->GameOverUI->activeInHierarchy();
  }
  // Ghost cells stay in the list when unused, so they are counted by whether they are active, not
  // by the size of the list.
  [[nodiscard]] int GhostsShown() const {
    int shown = 0;
    for (const auto& ghost : coach().ghostCells) shown += ghost->gameObject()->activeInHierarchy() ? 1 : 0;
    return shown;
  }
};

TEST_F(HintCoachTest, TheKeyShowsAPulsingGhostOfAMoveThatFitsAndMovesNothing) {
  Open("hex");
  // A copy: the board as it was before the hint.
  const rules::Position before = game::BoardPosition();  // NOLINT(performance-unnecessary-copy-initialization)
  // The three names joined in slot order serve as the tray's fingerprint: a piece swapped, used or
  // moved to another slot changes the string. Every slot must hold a piece here.
  const std::string trayBefore = PieceIn(0)->name + PieceIn(1)->name + PieceIn(2)->name;
  Run("key h");
  engine.Step();
  ASSERT_TRUE(coach().ghostShown());
  const rules::PlannedMove move = *coach().shownMove();
  game::Hex* piece = HexIn(move.slot);
  ASSERT_NE(piece, nullptr);
  // Checked against the position copied before the hint, so the move must fit the board the player
  // was looking at.
  EXPECT_TRUE(rules::Fits(before, game::ShapeOf(*piece), move.anchor));
  EXPECT_EQ(GhostsShown(), static_cast<int>(piece->ObjectDetails.objectBlocksids.size()));
  // Each ghost sits on a cell the move covers.
  const rules::Address at = rules::geometry::AddressOf(move.anchor);
  const Cells covered = Covered(*piece, at.row, at.column);
  for (const auto& ghost : coach().ghostCells) {
    if (!ghost->gameObject()->activeInHierarchy()) continue;
    const engine::Vector3 p = ghost->gameObject()->transform().position();
    bool onCovered = false;
    for (const Cell& c : covered) {
      const engine::Vector3 q = Data(c.first, c.second).hexImg->gameObject()->transform().position();
      // Positions are compared with a tolerance of half a unit on each axis, as they are floats
      // reached through different parents. A ghost may match any of the covered cells, since the
      // order of the ghosts is not fixed by the test.
      onCovered = onCovered || (std::fabs(p.x - q.x) < 0.5f && std::fabs(p.y - q.y) < 0.5f);
    }
    EXPECT_TRUE(onCovered);
  }
  const float alpha = coach().ghostCells[0]->color.a;
  engine.Advance(HintCoach::kPulseSeconds / 2);
  EXPECT_NE(coach().ghostCells[0]->color.a, alpha) << "the ghost pulses";
  EXPECT_EQ(game::BoardPosition(), before) << "a hint moves nothing";
  EXPECT_EQ(PieceIn(0)->name + PieceIn(1)->name + PieceIn(2)->name, trayBefore);
  // Together with the half pulse above, more than kGhostSeconds has passed since the ghost
  // appeared, so it must have gone by itself.
  engine.Advance(HintCoach::kGhostSeconds);
  EXPECT_FALSE(coach().ghostShown());
  EXPECT_EQ(GhostsShown(), 0);
}

TEST_F(HintCoachTest, TheKeyAndTheControllersRightStickAskOnlyOnTheGameScreenItself) {
  struct Case {
    const char* line;
    bool menuOpen;
    bool shows;
  };
  const Case cases[] = {{"key h", false, true}, {"pad rightstick", false, true}, {"key h", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + (c.menuOpen ? " over the settings menu" : ""));
    // Each case gets a new engine and an empty store, so a ghost or a resumed game from the case
    // before cannot decide the result.
    Launch({.openGame = false});
    Open("hex");
    if (c.menuOpen) {
      Tap("Canvas/SettingsManager/Settings-Screen-GamePlay/MenuBtn");
      engine.Advance(1.2);
    }
    Run(c.line);
    engine.Step();
    EXPECT_EQ(coach().ghostShown(), c.shows);
  }
}

TEST_F(HintCoachTest, AnAnswerForAPositionThatMovedOnIsDropped) {
  Open("hex");
  // With the wait turned off the request returns while the search is still pending, which leaves a
  // gap in which the board can change.
  coach().waitWhenHeadless = false;
  coach().RequestHint();
  ASSERT_TRUE(coach().thinking());
  // The board changes before any frame could take the answer.
  Fill(0, 4);
  // Fill changed the cells without a move being played, so the answer has to be dropped because
  // the position differs, not because a move was made.
  coach().Settle();
  EXPECT_FALSE(coach().ghostShown());
  EXPECT_EQ(coach().hintsShown(), 0);
  EXPECT_FALSE(game::GameStatistics::instance->coached()) << "no hint was shown";
}

TEST_F(HintCoachTest, TheGhostGoesAsSoonAsAMoveIsMadeAndThePlayerIsToldOnce) {
  Open("bomb");
  Tap("Canvas/GamePlay/GamePlay-Content/HintBtn");
  engine.Step();
  ASSERT_TRUE(coach().ghostShown());
  EXPECT_TRUE(coach().notice->activeInHierarchy());
  const rules::PlannedMove move = *coach().shownMove();
  const rules::Address at = rules::geometry::AddressOf(move.anchor);
  // Plays exactly the hinted move, with the anchor turned into the row and column that Place
  // takes.
  ASSERT_EQ(Place(move.slot, at.row, at.column), DropResult::Placed);
  engine.Step();
  EXPECT_FALSE(coach().ghostShown());
  engine.Advance(HintCoach::kNoticeSeconds);
  EXPECT_FALSE(coach().notice->activeInHierarchy());
  engine.Advance(1.0);
  Tap("Canvas/GamePlay/GamePlay-Content/HintBtn");
  engine.Step();
  // The second hint did count, so the hidden notice below means that it was held back, not that
  // the tap failed.
  EXPECT_EQ(coach().hintsShown(), 2);
  EXPECT_FALSE(coach().notice->activeInHierarchy()) << "told once";
}

// One run of the coached game test. The mode word both starts the game and ends the key of its
// best score; gameMode picks the statistics of the same mode.
struct CoachedCase {
  const char* mode;
  GameMode gameMode;
  bool hinted;
};

class CoachedGameTest : public HintCoachTest, public ::testing::WithParamInterface<CoachedCase> {};

// Plays the same short game with and without a hint, so any difference in the stored numbers comes
// from the hint alone.
TEST_P(CoachedGameTest, KeepsNoBestScoreAndNoRecordButIsCountedApart) {
  const CoachedCase c = GetParam();
  const std::string bestKey = "bestscore_" + std::string(c.mode);
  // Stored before Open, because the game takes its best score when it starts. The value 10 is
  // below the 20 points the pair brings, so a plain game must raise it and a coached one must
  // leave it.
  engine::PlayerPrefs::SetInt(bestKey, 10);
  Open(c.mode);
  ASSERT_EQ(controller().BestScore, 10);
  PrepareNearlyFullBoard();
  if (c.hinted) {
    // The hint only shows a move; the pair is still in slot 0 and is placed by the test below,
    // just as in the plain run.
    coach().RequestHint();
    engine.Step();
    ASSERT_EQ(coach().hintsShown(), 1);
  }
  // The pair scores 20 and leaves nothing for the rows of three the tray deals: game over.
  DrawOnly({"Piece-Three-Row"});
  // DrawOnly has to come before this drop, since the drop can make the tray draw new pieces from
  // the pool.
  ASSERT_EQ(Place(0, pair_.first, pair_.second), DropResult::Placed);
  engine.Advance(3.0);
  ASSERT_TRUE(GameOverShown());
  const ModeStatistics stats = ModeStatistics::Read(c.gameMode);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(bestKey, 0), c.hinted ? 10 : 20);
  EXPECT_EQ(controller().BestScore, c.hinted ? 10 : 20);
  // The store was empty at launch, so these are the numbers of this one game: plain gives played 1
  // and coached 0, hinted gives played 0 and coached 1.
  EXPECT_EQ(stats.played, c.hinted ? 0 : 1);
  EXPECT_EQ(stats.bestScore, c.hinted ? 0 : 20);
  EXPECT_EQ(stats.totalScore, c.hinted ? 0 : 20);
  EXPECT_EQ(stats.longestGameInMoves, c.hinted ? 0 : 1);
  EXPECT_EQ(stats.coached, c.hinted ? 1 : 0);
  // The statistics page of the mode shows the coached games on a row of their own.
  game::StatisticsScreen& screen = *game::StatisticsScreen::instance;
  screen.UIShow();
  ASSERT_EQ(screen.page(), game::ModeStatistics::KindOf(c.gameMode));
  EXPECT_EQ(screen.values[0]->text, c.hinted ? "0" : "1");
  // The first row holds the games played and the last row the coached ones, so a single game shows
  // as 1 in exactly one of them.
  EXPECT_EQ(screen.values[game::StatisticsScreen::kRows - 1]->text, c.hinted ? "1" : "0");
}

// The last argument names the runs, such as hexPlain and hexCoached. The names must differ from
// each other and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, CoachedGameTest,
    ::testing::Values(CoachedCase{"hex", GameMode::hex, false}, CoachedCase{"hex", GameMode::hex, true},
                      CoachedCase{"bomb", GameMode::bomb, false}, CoachedCase{"bomb", GameMode::bomb, true},
                      CoachedCase{"timer", GameMode::timer, false}, CoachedCase{"timer", GameMode::timer, true}),
    [](const auto& info) { return std::string(info.param.mode) + (info.param.hinted ? "Coached" : "Plain"); });

TEST_F(HintCoachTest, NoNewBestIsCelebratedInACoachedGame) {
  for (const bool hinted : {false, true}) {
    SCOPED_TRACE(hinted ? "coached" : "not coached");
    Launch({.openGame = false});
    // Must follow Launch, which empties the store, and precede Open, which reads the best score.
    engine::PlayerPrefs::SetInt("bestscore_hex", 10);
    Open("hex");
    if (hinted) {
      coach().RequestHint();
      engine.Step();
    }
    PutPiece(0, "Piece-Pair-Row");
    ASSERT_EQ(Place(0, 4, 4), DropResult::Placed);
    engine.Advance(1.0);
    // The game is still running, so the celebration is expected at the moment the best of 10 is
    // passed and not at the game over.
    ASSERT_TRUE(controller().IsGameInPlay());
    const auto* feedback = engine.scene().Find("Canvas/GamePlay")->GetComponentInChildren<game::PlayFeedback>();
    EXPECT_EQ(feedback->newBestShown(), hinted ? 0 : 1);
  }
}

TEST_F(HintCoachTest, AResumedGameStaysCoached) {
  Open("hex");
  PutPiece(0, "Piece-Dot");
  ASSERT_EQ(Place(0, 0, 4), DropResult::Placed);
  coach().RequestHint();
  engine.Step();
  ASSERT_TRUE(game::GameStatistics::instance->coached());
  // Quits first, then relaunches on the same store. With freshStore left on, Launch would delete
  // the saved game; with openGame on, it would start a mode itself instead of leaving the resume
  // to the app.
  engine.owner->RequestQuit();
  Launch({.openGame = false, .freshStore = false});
  engine.Advance(1.0);
  ASSERT_TRUE(controller().IsGameInPlay()) << "the game was resumed";
  // The scene was built anew, so the coached mark can only have come back with the stored data.
  EXPECT_TRUE(game::GameStatistics::instance->coached());
}

}  // namespace
}  // namespace app::testing
