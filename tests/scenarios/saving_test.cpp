/*
 * These scenarios play a game on a headless engine, lose focus so that it is saved, quit, and
 * launch again over the same in-memory preferences to see what comes back. The preferences are all
 * that links one launch to the next, so tests change or replace the stored text between launches.
 * Anything read through the harness accessors belongs to the running launch and has to be copied
 * before `Quit`. The later tests cover when a save is written at all and which stored games are
 * thrown away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/board_geometry.h"
#include "session_harness.h"
#include "ui/game_controller.h"

namespace app::testing {
namespace {

class SavingScenario : public SessionHarness {
 protected:
  /// What a resumed game must bring back.
  struct GameState {
    std::vector<std::pair<std::string, std::vector<float>>> look;
    Cells filled;
    std::vector<std::string> tray;
    int score = 0;
    // Each entry is the cell, then the bomb's countdown and the text on its label, so one
    // comparison catches a label that disagrees with its counter.
    std::vector<std::pair<Cell, std::pair<int, std::string>>> bombs;
    int trashNum = 0;
    float gauge = 0.f;
    int seconds = 0;
  };
  [[nodiscard]] GameState State() const {
    return {BoardLook(),
            FilledCells(),
            TrayNames(),
            controller().Score,
            Bombs(),
            trash().trashNum,
            trash().trash->value(),
            controller().TimerValue};
  }
  /// Steps frames until the board has restored the resumed game (a second at most).
  void WaitForTheRestore() {
    // The instance is tested first because `board()` dereferences it.
    for (int i = 0; i < 60 && (!game::HexManager::instance || board().HexList.empty()); ++i) engine().Step();
    ASSERT_TRUE(game::HexManager::instance && !board().HexList.empty());
    ASSERT_FALSE(document().PlayFromLastStatus);
  }
  /// A plain game with a few pieces placed and a throw, saved by losing focus, then quit.
  void PlayAndLeave() {
    // The two dots leave a score above zero, which a resume needs: a stored score of 0 is
    // discarded.
    LaunchAndSettle("hex");
    PlaceDot(4, 4);
    PlaceDot(2, 3);
    engine().Advance(0.5);
    LoseFocus();
    Quit();
  }
};

TEST_F(SavingScenario, FocusLostInAGameThenARelaunchResumesTheSameGame) {
  struct Case {
    const char* mode;
    game::GameMode expected;
  };
  for (const Case& c : {Case{"bomb", game::GameMode::bomb}, Case{"timer", game::GameMode::timer}}) {
    SCOPED_TRACE(c.mode);
    // Both cases share one store; a game left by the first would otherwise be resumed in the
    // second.
    engine::PlayerPrefs::DeleteAll();
    LaunchAndSettle(c.mode);
    // The first six cells are (4,0) to (4,5) and `cells[6]`, used after the resume, is (4,6). Row
    // 4 still has (4,8) free, so no placement clears a line and changes the board.
    const std::vector<Cell> cells = QuietCells();
    for (int p = 1; p <= 6; ++p) PlaceDot(cells[p - 1].first, cells[p - 1].second);
    PutPiece(2, "Piece-Arch");
    Throw(2);
    // A full tray of three different pieces, so that each slot shows what it gets back.
    PutPiece(0, "Piece-Arch");
    PutPiece(1, "Piece-Dot");
    PutPiece(2, "Piece-Three-Row");
    engine().Advance(2.0);
    ASSERT_TRUE(controller().IsGameInPlay());
    LoseFocus();
    // Taken after the focus save, whose handling steps a frame, and before `Quit` destroys the
    // objects it reads.
    const GameState before = State();
    const int best = controller().BestScore;
    // Bomb mode must have bombs and timer mode none; without this the later comparison of bombs
    // could pass on two empty lists.
    ASSERT_EQ(before.bombs.empty(), c.expected != game::GameMode::bomb);
    ASSERT_EQ(before.trashNum, 5);
    Quit();
    const std::string storedGame = engine::PlayerPrefs::GetString("TessaroGameData", "");
    ASSERT_FALSE(storedGame.empty());

    // No mode is asked for: only the resume check opens a game.
    Launch(std::nullopt);
    // Returns at the first frame with a board rather than after a fixed second, so the timer has
    // hardly run on when the seconds are compared.
    WaitForTheRestore();
    EXPECT_EQ(game::GamePlay::GamePlayMode, c.expected);
    EXPECT_TRUE(GameScreenShown());
    const GameState after = State();
    EXPECT_EQ(after.look, before.look);
    EXPECT_EQ(after.filled, before.filled);
    EXPECT_EQ(after.tray, before.tray) << "the stored pieces in their stored slots";
    EXPECT_EQ(after.score, before.score);
    EXPECT_EQ(controller().txtScore->text, std::to_string(before.score));
    EXPECT_EQ(controller().BestScore, best);
    EXPECT_EQ(after.bombs, before.bombs) << "the current countdowns";
    EXPECT_EQ(after.trashNum, 5);
    EXPECT_FLOAT_EQ(after.gauge, 0.5f) << "the gauge shows the resumed count";
    if (c.expected == game::GameMode::timer) {
      EXPECT_EQ(after.seconds, before.seconds);
      // The full bar is 555 wide for 120 s, so 90 s left would give 416.25.
      EXPECT_FLOAT_EQ(controller().Timer->transform().sizeDelta.x, 555.f * static_cast<float>(before.seconds) / 120.f);
    }
    EXPECT_TRUE(document().ActivingLastSession);
    EXPECT_EQ(engine::PlayerPrefs::GetString("TessaroGameData", "absent"), storedGame)
        << "kept until a newer save, so a session that dies first resumes it again";
    // The resumed game plays on.
    PlaceDot(cells[6].first, cells[6].second);
    EXPECT_EQ(controller().TotalMoves, 1) << "the move count starts again";
    // Quitting saves the running game, so it must come before the next pass clears the store. Left
    // to the next `Launch`, it would write this game back after the clearing.
    Quit();
  }
}

// The move save runs 0.2 s after a drop, before the line points of a clearing longer than that
// are added (the middle row's nine cells take 0.225 s), so the focus save must bring the
// document's score up to date or a resumed game loses those points.
TEST_F(SavingScenario, TheLinePointsOfALastMoveSurviveAResume) {
  LaunchAndSettle("hex");
  std::vector<Cell> row;
  for (int column = 0; column < 9; ++column) {
    if (rules::geometry::Exists(4, column)) row.push_back({4, column});
  }
  ASSERT_EQ(row.size(), 9u);
  // Starts at 1 to leave `row[0]` open. `Fill` makes no move, so the dot dropped next is the only
  // move and completes the row.
  for (std::size_t k = 1; k < row.size(); ++k) Fill(row[k].first, row[k].second);
  PlaceDot(row[0].first, row[0].second);
  engine().Advance(3.0);
  ASSERT_TRUE(FilledCells().empty()) << "the row cleared";
  const int score = controller().Score;
  ASSERT_GT(score, 10) << "the line's points are in";
  LoseFocus();
  Quit();

  Launch(std::nullopt);
  WaitForTheRestore();
  EXPECT_EQ(controller().Score, score);
  EXPECT_EQ(controller().txtScore->text, std::to_string(score));
  Quit();
}

TEST_F(SavingScenario, TheSaveHappensOnlyWhileAGameWindowIsOnTop) {
  struct Case {
    const char* top;
    bool saves;
  };
  const Case cases[] = {
      {"GamePlay", true}, {"Settings-Screen-GamePlay", true}, {"Quit-Confirm-Play", true}, {"MainScreen", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.top);
    engine::PlayerPrefs::DeleteAll();
    LaunchAndSettle("hex");
    PlaceDot(4, 4);
    // The move save has run by now, yet the MainScreen row still expects neither key: writing to
    // the store is left to the focus save.
    engine().Advance(0.5);
    if (std::string(c.top) != "GamePlay") {
      // The pushed window is a bare object with nothing but the name under test.
      game::GameController::instance->PushWindow(engine().scene().CreateRoot(c.top, true));
    }
    ASSERT_EQ(game::GameController::instance->TopWindow()->name, c.top);
    LoseFocus();
    // Checked before `Quit`, which loses focus once more and could write the keys itself.
    EXPECT_EQ(engine::PlayerPrefs::HasKey("TessaroGameData"), c.saves);
    EXPECT_EQ(engine::PlayerPrefs::HasKey("lastMoveData"), c.saves);
    Quit();
  }
}

TEST_F(SavingScenario, FocusLostWithNoGameWindowWritesNothing) {
  LaunchAndSettle(std::nullopt);
  ASSERT_FALSE(GameScreenShown());
  LoseFocus();
  Quit();
  // Checked after `Quit`, so the save on leaving is covered too.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("TessaroGameData"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("lastMoveData"));
}

TEST_F(SavingScenario, AStoredGameWithScoreZeroIsDiscardedWithBothKeys) {
  PlayAndLeave();
  EditStoredGame("currentScore", "score", "0");
  // Makes sure the second key was there, so that its absence below means it was removed.
  ASSERT_TRUE(engine::PlayerPrefs::HasKey("lastMoveData"));
  LaunchAndSettle(std::nullopt);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("TessaroGameData"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("lastMoveData"));
  EXPECT_FALSE(GameScreenShown()) << "nothing resumed";
  EXPECT_FALSE(document().ActivingLastSession);
  EXPECT_TRUE(document().lastMoveData.empty());
}

TEST_F(SavingScenario, AStoredModeOfSevenResumesInTimerMode) {
  PlayAndLeave();
  EditStoredGame("currentMode", "modeId", "7");
  // The game was played in hex mode, so a time is put in for the timer to resume from: 555 * 60 /
  // 120 = 277.5.
  EditStoredGame("timerValue", "time", "60");
  Launch(std::nullopt);
  WaitForTheRestore();
  EXPECT_EQ(game::GamePlay::GamePlayMode, game::GameMode::timer);
  EXPECT_TRUE(controller().Timer->parent()->activeInHierarchy());
  EXPECT_FLOAT_EQ(controller().Timer->transform().sizeDelta.x, 277.5f) << "a stored 60 s is half the bar";
  EXPECT_EQ(controller().TimerValue, 60);
  engine().Advance(1.0);
  EXPECT_LT(controller().Timer->transform().sizeDelta.x, 277.5f) << "and it runs down";
}

TEST_F(SavingScenario, ADamagedStoredGameIsDiscardedWithoutACrash) {
  const std::string garbage[] = {
      "not a document <<<",
      "<resources><hex row=\"4\" col=\"4\"/></resources>",  // no fixed elements
      "<other/>",
  };
  struct Edit {
    const char* element;
    const char* attribute;
    const char* value;
  };
  // Whole documents with one bad value each. "5x" starts with a valid number, so a parser that
  // stops at the first odd character would accept it.
  const Edit edits[] = {
      {"currentMode", "modeId", "bomb"}, {"trashNum", "trashNum", "five"}, {"trashNum", "trashNum", "5x"}};
  std::vector<std::string> stored(std::begin(garbage), std::end(garbage));
  for (const Edit& e : edits) {
    // From the second edit on, this launches over the damaged game of the edit before and relies
    // on it being discarded for a fresh hex game.
    PlayAndLeave();
    EditStoredGame(e.element, e.attribute, e.value);
    stored.push_back(engine::PlayerPrefs::GetString("TessaroGameData", ""));
  }
  for (const std::string& text : stored) {
    SCOPED_TRACE(text.substr(0, 120));
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetString("TessaroGameData", text);
    engine::PlayerPrefs::SetString("lastMoveData", "anything");
    // Unlike the score-zero test, a start-up mode is given, so the empty board and zero score
    // below show that nothing of the damaged game leaked into the new one.
    LaunchAndSettle("hex");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("TessaroGameData"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("lastMoveData"));
    ASSERT_TRUE(GameScreenShown()) << "the start-up game opens instead";
    EXPECT_EQ(game::GamePlay::GamePlayMode, game::GameMode::hex);
    EXPECT_TRUE(FilledCells().empty());
    EXPECT_EQ(controller().Score, 0);
    PlaceDot(4, 4);
    EXPECT_EQ(controller().Score, 10) << "and plays";
    Quit();
  }
}

}  // namespace
}  // namespace app::testing
