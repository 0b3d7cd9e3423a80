// The statistics: each mode's record of finished games, kept across launches and reset
// from its screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/script.h"
#include "engine/platform/player_prefs.h"
#include "game/board/hex_data.h"
#include "game_harness.h"
#include "ui/game_statistics.h"
#include "ui/input_manager.h"
#include "ui/quitconfirm_game.h"
#include "ui/rules_reading.h"
#include "ui/statistics_screen.h"

namespace app::testing {
namespace {

using game::GameMode;
using game::ModeStatistics;

// Tallied by the test itself while it plays, so the stored record can be compared with figures
// that do not come from the statistics code.
struct Played {
  int score = 0;
  int moves = 0;
  int lines = 0;
  int mostLines = 0;
};

// Starts without an open game, so a test can choose the mode, or write records before it opens the
// statistics screen.
class StatisticsTest : public GameHarness {
 protected:
  StatisticsTest() : GameHarness(HarnessOptions{.openGame = false}) {}

  // The assertion leaves only this function: after a failed start the calling test still runs on,
  // with the failure recorded.
  void Open(const std::string& mode) {
    std::string error;
    ASSERT_TRUE(StartModeFromCommandLine(mode, error)) << error;
    engine.Advance(1.0);
  }
  // Plays the open game to its end through the pointer, first fitting move each time; the
  // lines of each move come from its points.
  Played PlayToTheEnd(int maxMoves = 400) {
    // `score` is filled in only at the very end; `moves`, `lines` and `mostLines` grow with each
    // placed piece.
    Played game;
    for (int move = 0; move < maxMoves && controller().IsGameInPlay(); ++move) {
      bool moved = false;
      for (int slot = 0; slot < 3 && !moved && controller().IsGameInPlay(); ++slot) {
        engine::GameObject* piece = PieceIn(slot);
        if (!piece || !piece->activeInHierarchy()) continue;
        // `SelectedPieceFits` is given only a cell, so the piece to try has to be the controller's
        // selected object while the cells are searched.
        controller().SelectedObject = piece;
        for (const game::HexData& cell : board().HexList) {
          if (cell.isFilled || !game::SelectedPieceFits(cell.rowId, cell.columnId)) continue;
          // The selection served the search only; it is cleared before `Place` picks the piece up
          // through the pointer.
          controller().SelectedObject = nullptr;
          // Cell count and score are taken before the drop, because the gain afterwards has to be
          // split into cell points and line points.
          const int cells = static_cast<int>(HexIn(slot)->ObjectDetails.objectBlocksids.size());
          const int before = controller().Score;
          // A refused drop gives up the whole play-through and returns with `score` still 0.
          if (Place(slot, cell.rowId, cell.columnId) != DropResult::Placed) return game;
          engine.Advance(0.6);  // the line check, and the tray sliding in
          // Finds the largest line count whose points fit in the gain once 10 per cell is taken
          // off. A one-cell piece that gains 110 leaves 100, the points of one line; a gain of 10
          // leaves 0 and counts no line.
          int lines = 0;
          while (game::LinePoints(lines + 1) <= controller().Score - before - 10 * cells) ++lines;
          game.lines += lines;
          game.mostLines = std::max(game.mostLines, lines);
          ++game.moves;
          moved = true;
          break;
        }
        // Reached with the piece still selected when no cell took it; the next slot must start
        // with nothing selected.
        controller().SelectedObject = nullptr;
      }
      // A full pass over the three slots placed nothing, so further passes would not either.
      if (!moved) break;
    }
    // No move left, a bomb, or the time: the game ends on its own.
    for (int i = 0; i < 200 * 60 && controller().IsGameInPlay(); ++i) engine.Step();
    // The end's presentation, up to the game-over screen.
    for (int i = 0; i < 6 * 60 && !game::GameOver::instance->GameOverUI->activeSelf(); ++i) engine.Step();
    engine.Advance(0.5);
    // Read after the presentation, since a row completed just before the end can still score after
    // it.
    game.score = controller().Score;
    return game;
  }
};

// Adds the mode parameter to the shared fixture, leaving the tests that need no mode as plain
// `TEST_F` on the base.
class StatisticsPerModeTest : public StatisticsTest, public ::testing::WithParamInterface<GameMode> {};

TEST_P(StatisticsPerModeTest, ThreeGamesAddUpInTheirModeOnly) {
  const std::string mode = game::GameModeName(GetParam());
  std::vector<Played> games;
  Open(mode);
  for (int g = 0; g < 3; ++g) {
    // The next game starts from the game-over screen, as a player's would.
    if (g > 0) {
      engine.Advance(1.5);  // the game-over screen settles
      // The rating dialog may come up over it; closing it uncovers retry.
      if (engine::GameObject* rate = engine.scene().Find("Canvas/RateUs/MainUI"); rate && rate->activeInHierarchy()) {
        Tap("Canvas/RateUs/MainUI/WindowUI/CloseBtn");
        engine.Advance(0.6);
      }
      // Retry, unlike a new `Launch`, keeps the same program running, so the record has to add up
      // across games within one run.
      Tap("Canvas/GameOver/GameOverUI/Panel/RetryBtn");
      engine.Advance(1.0);
      ASSERT_TRUE(controller().IsGameInPlay()) << "retry opened game " << g;
    }
    // The timer mode plays a few moves and lets the time run out.
    games.push_back(PlayToTheEnd(GetParam() == GameMode::timer ? 6 : 400));
    // A game still in play would not be in the record yet, and the sums below would fail for a
    // misleading reason.
    ASSERT_FALSE(controller().IsGameInPlay()) << "game " << g << " ended";
  }
  const ModeStatistics s = ModeStatistics::Read(GetParam());
  EXPECT_EQ(s.played, 3);
  // The expected record is rebuilt from the three tallies: sums for score and lines, maxima for
  // best score, lines in one move and moves in one game.
  int best = 0, total = 0, lines = 0, most = 0, longest = 0;
  for (const Played& p : games) {
    best = std::max(best, p.score);
    total += p.score;
    lines += p.lines;
    most = std::max(most, p.mostLines);
    longest = std::max(longest, p.moves);
  }
  EXPECT_EQ(s.bestScore, best);
  EXPECT_EQ(s.totalScore, total);
  // Integer division on both sides: a total of 1000 over three games must read 333.
  EXPECT_EQ(s.averageScore(), total / 3);
  EXPECT_EQ(s.totalLines, lines);
  EXPECT_EQ(s.mostLinesInOneMove, most);
  EXPECT_EQ(s.longestGameInMoves, longest);
  EXPECT_GT(s.totalSeconds, 0);
  if (GetParam() == GameMode::timer) {
    // The bound is 357 s instead of 360 s, which leaves one second of slack for each game.
    EXPECT_GE(s.totalSeconds, 3 * 119) << "each timer game lasts its 120 s";
  }
  for (GameMode other : {GameMode::hex, GameMode::bomb, GameMode::timer}) {
    if (other != GetParam()) {
      EXPECT_EQ(ModeStatistics::Read(other).played, 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, StatisticsPerModeTest,
                         ::testing::Values(GameMode::hex, GameMode::bomb, GameMode::timer),
                         [](const auto& info) { return game::GameModeName(info.param); });

// Only a finished game is a game played: one left for the main screen through the menu's
// home button is not counted, and its moves do not pass to the next game.
TEST_F(StatisticsTest, AGameLeftWithHomeIsNotCountedAsPlayed) {
  constexpr const char* kDrop = "Canvas/SettingsManager/Settings-Screen-GamePlay/DropDown";
  Open("hex");
  PutPiece(0, "Piece-Dot");
  ASSERT_EQ(Place(0, 4, 4), DropResult::Placed);
  engine.Advance(1.0);
  Tap("Canvas/SettingsManager/Settings-Screen-GamePlay/MenuBtn");
  engine.Advance(1.1);
  Tap(std::string(kDrop) + "/HomeBtn");
  engine.Advance(0.6);
  Tap("Canvas/Quit-Confirm-Play/MainUI/WindowUI/OkBtn");
  engine.Advance(1.0);
  ASSERT_FALSE(controller().IsGameInPlay()) << "the game was left";
  EXPECT_EQ(ModeStatistics::Read(GameMode::hex).played, 0);
  EXPECT_EQ(ModeStatistics::Read(GameMode::hex).longestGameInMoves, 0);

  Open("hex");
  const Played next = PlayToTheEnd();
  ASSERT_GT(next.moves, 1);
  const ModeStatistics s = ModeStatistics::Read(GameMode::hex);
  EXPECT_EQ(s.played, 1);
  EXPECT_EQ(s.longestGameInMoves, next.moves) << "the left game's move is not in the next one";
}

TEST_F(StatisticsTest, AGameResumedAfterARelaunchCountsOnceWithTheMovesOfBothRuns) {
  Open("hex");
  // Dots go to rows 2, 3 and 4 of column 4, three moves that only the first run knows about.
  for (int k = 0; k < 3; ++k) {
    PutPiece(0, "Piece-Dot");
    ASSERT_EQ(Place(0, 2 + k, 4), DropResult::Placed);
  }
  // The program leaves: focus lost (the focus save), then a new launch resumes the game.
  engine.owner->RequestQuit();
  // The store has to survive this launch, as it holds the saved game; a fresh one would leave
  // nothing to resume.
  Launch({.openGame = false, .freshStore = false});
  engine.Advance(1.0);
  ASSERT_TRUE(controller().IsGameInPlay()) << "the game was resumed";
  const Played rest = PlayToTheEnd();
  const ModeStatistics s = ModeStatistics::Read(GameMode::hex);
  EXPECT_EQ(s.played, 1);
  // `rest.moves` starts from zero after the relaunch, so the three earlier dots are added. The
  // score below needs no such addition, because it is the controller's total at the end.
  EXPECT_EQ(s.longestGameInMoves, 3 + rest.moves);
  EXPECT_EQ(s.bestScore, rest.score);
}

TEST_F(StatisticsTest, TheScreenShowsTheRecordAndResetsItAfterTheConfirmation) {
  ModeStatistics seeded;
  seeded.played = 4;
  seeded.bestScore = 900;
  seeded.totalScore = 2000;
  seeded.totalSeconds = 3725;
  seeded.Write(GameMode::bomb);
  seeded.Write(GameMode::hex);
  engine.Advance(1.0);
  Tap("Canvas/MainScreen/MainScreen-Content/StatsBtn");
  engine.Advance(0.6);
  game::StatisticsScreen& screen = *game::StatisticsScreen::instance;
  ASSERT_TRUE(screen.shown());
  const auto value = [&](int row) { return screen.values[static_cast<std::size_t>(row)]->text; };
  EXPECT_EQ(screen.page(), rules::ReplayKind::Hex);
  EXPECT_EQ(value(0), "4");
  EXPECT_EQ(value(2), "500");
  EXPECT_EQ(value(6), "1:02:05");
  Tap("Canvas/Statistics-Screen/MainUI/WindowUI/NextPage");
  engine.Advance(0.6);
  EXPECT_EQ(screen.page(), rules::ReplayKind::Bomb);
  EXPECT_EQ(screen.modeTitle->text, "Bomb");

  Tap("Canvas/Statistics-Screen/MainUI/WindowUI/ResetBtn");
  engine.Advance(0.6);
  ASSERT_TRUE(screen.asking());
  EXPECT_EQ(ModeStatistics::Read(GameMode::bomb).played, 4) << "nothing goes before the answer";
  Tap("Canvas/Statistics-Reset-Confirm/MainUI/WindowUI/OkBtn");
  engine.Advance(0.6);
  EXPECT_FALSE(screen.asking());
  EXPECT_EQ(ModeStatistics::Read(GameMode::bomb).played, 0);
  EXPECT_EQ(value(0), "0");
  EXPECT_EQ(ModeStatistics::Read(GameMode::hex).played, 4) << "only the page's mode";
}

// A reset empties the page's record but not the best score the main screen shows: the page
// then says that its figures count since the reset, and only that page says so.
TEST_F(StatisticsTest, AResetPageSaysItCountsSinceTheResetAndTheBestScoreStays) {
  engine::PlayerPrefs::SetInt("bestscore_hex", 1090);
  ModeStatistics seeded;
  seeded.played = 3;
  seeded.bestScore = 1090;
  seeded.Write(GameMode::hex);
  Tap("Canvas/MainScreen/MainScreen-Content/StatsBtn");
  engine.Advance(0.6);
  game::StatisticsScreen& screen = *game::StatisticsScreen::instance;
  const auto noteShown = [&] { return screen.sinceReset->gameObject()->activeInHierarchy(); };
  EXPECT_FALSE(noteShown()) << "a record never reset counts every game";
  Tap("Canvas/Statistics-Screen/MainUI/WindowUI/ResetBtn");
  engine.Advance(0.6);
  Tap("Canvas/Statistics-Reset-Confirm/MainUI/WindowUI/OkBtn");
  engine.Advance(0.6);
  EXPECT_EQ(screen.values[1]->text, "0");
  EXPECT_TRUE(noteShown());
  EXPECT_EQ(screen.sinceReset->text, "Counted since the last reset");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("bestscore_hex", 0), 1090);
  Tap("Canvas/Statistics-Screen/MainUI/WindowUI/NextPage");
  engine.Advance(0.6);
  EXPECT_FALSE(noteShown()) << "the bomb page was not reset";
  // A relaunch still knows.
  Launch({.openGame = false, .freshStore = false});
  game::GamePlay::GamePlayMode = GameMode::hex;
  Tap("Canvas/MainScreen/MainScreen-Content/StatsBtn");
  engine.Advance(0.6);
  EXPECT_TRUE(game::StatisticsScreen::instance->sinceReset->gameObject()->activeInHierarchy());
}

TEST_F(StatisticsTest, TheBackKeyAndTheGamepadWorkTheScreen) {
  engine.Advance(1.0);
  ScriptGrammar grammar;
  std::string error;
  const auto run = [&](const std::string& text) {
    const std::optional<Script> script = Script::Parse(text, grammar, error);
    ASSERT_TRUE(script) << error;
    ASSERT_TRUE(runner->Run(*script, error)) << error;
  };
  Tap("Canvas/MainScreen/MainScreen-Content/StatsBtn");
  engine.Advance(0.6);
  game::StatisticsScreen& screen = *game::StatisticsScreen::instance;
  ASSERT_TRUE(screen.shown());
  // The focus ring reaches the next-page arrow; A presses it.
  run("pad dpright\npad dpright\npad a\nwait 0.6");
  EXPECT_EQ(screen.page(), rules::ReplayKind::Bomb);
  run("key Escape\nwait 0.8");
  EXPECT_FALSE(screen.shown());
  EXPECT_FALSE(game::QuitconfirmGame::instance->MainUI->activeInHierarchy()) << "the back key closed the screen only";
  Tap("Canvas/MainScreen/MainScreen-Content/StatsBtn");
  engine.Advance(0.6);
  run("pad b\nwait 0.8");
  EXPECT_FALSE(screen.shown());
}

}  // namespace
}  // namespace app::testing
