#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "app/scene/board_layout.h"
#include "app/scene/piece_dragger.h"
#include "engine/core/log.h"
#include "session_harness.h"
#include "ui/game_over.h"

namespace app::testing {
namespace {

class UndoScenario : public SessionHarness {
 protected:
  [[nodiscard]] engine::GameObject& UndoButton() const { return *controller().btnUndo; }

  /// Columns 4 and 5 and the diagonals 8 and 9 full but for row 4, a pair in slot 0 that
  /// fills (4, 4)-(4, 5) (a four-line clear whose 25 cells take about 0.9 s to clear, far
  /// past the move save), a dot in slot 1, and a dot from slot 2 placed on (7, 0) so that
  /// the undo is offered.
  void SetUpFourLineClear() {
    for (int r = 0; r <= 8; ++r) {
      for (int c = 0; c <= 8; ++c) {
        const bool onLine = c == 4 || c == 5 || r + c == 8 || r + c == 9;
        if (BoardLayout::Exists(r, c) && onLine && r != 4) Fill(r, c);
      }
    }
    PutPiece(0, "Piece-Pair-Row");
    PutPiece(1, "Piece-Dot");
    PutPiece(2, "Piece-Dot");
    ASSERT_EQ(Place(2, 7, 0), DropResult::Placed);
    engine().Advance(0.5);
  }
  /// Drops slot 0 on (4, 4) and returns at once, while the clearing runs.
  void DropWithoutWaiting() {
    PieceDragger drag(runner());
    std::string error;
    ASSERT_TRUE(drag.PickUp(0, error)) << error;
    ASSERT_TRUE(drag.HoverOver(4, 4, error)) << error;
    drag.LetGo();
  }
};

TEST_F(UndoScenario, OnePieceAndUndoInTheFirstGameBringBackTheEmptyBoardAndTheSameTray) {
  LaunchAndSettle("hex");
  const std::vector<std::string> trayBefore = TrayNames();
  const auto lookBefore = BoardLook();
  EXPECT_FALSE(UndoButton().activeSelf());
  ASSERT_EQ(Place(1, 4, 4), DropResult::Placed);
  engine().Advance(0.5);
  ASSERT_FALSE(FilledCells().empty());
  ASSERT_GT(controller().Score, 0);
  ASSERT_TRUE(UndoButton().activeSelf()) << "the move save offers the undo";

  Tap(UndoButton());
  engine().Advance(1.0);

  EXPECT_TRUE(FilledCells().empty());
  EXPECT_EQ(BoardLook(), lookBefore);
  EXPECT_EQ(controller().Score, 0);
  EXPECT_EQ(controller().txtScore->text, "0");
  EXPECT_EQ(TrayNames(), trayBefore);
  EXPECT_FALSE(UndoButton().activeSelf());
  EXPECT_TRUE(document().lastMoveData.empty()) << "one step only";
}

TEST_F(UndoScenario, TheUndoButtonNeverShowsInBombMode) {
  LaunchAndSettle("bomb");
  // Ten placements: bombs come after the fifth, none can go off before the eleventh.
  const std::vector<Cell> cells = QuietCells();
  // The button is checked after each placement rather than once at the end, so a brief appearance
  // in between fails too.
  for (const Cell& cell : std::vector<Cell>(cells.begin(), cells.begin() + 10)) {
    SCOPED_TRACE(::testing::Message() << cell.first << "," << cell.second);
    PlaceDot(cell.first, cell.second);
    engine().Advance(0.3);  // past the move save
    ASSERT_FALSE(UndoButton().activeSelf());
  }
  ASSERT_EQ(controller().bombPlacingDetails.size(), 2u);
  ASSERT_FALSE(document().lastMoveData.empty()) << "the snapshots did shift";
  // A snapshot exists at this point, so the button stays hidden because of the mode and not for
  // want of something to undo.
  controller().ReSetGameUI();
  EXPECT_FALSE(UndoButton().activeSelf());
}

TEST_F(UndoScenario, AfterRetryTheUndoGivesThePlacedPieceBackAndIsHiddenUntilAMove) {
  LaunchAndSettle("hex");
  ASSERT_EQ(Place(1, 4, 4), DropResult::Placed);
  engine().Advance(0.5);
  ASSERT_TRUE(UndoButton().activeSelf());

  game::GameOver::instance->OnRetryButtonPressed();
  engine().Advance(1.0);
  EXPECT_FALSE(UndoButton().activeSelf()) << "a new game has nothing to undo";
  // Read after the retry: the undo is measured against the new game's tray and board, not those of
  // the first game.
  const std::vector<std::string> trayBefore = TrayNames();
  const auto lookBefore = BoardLook();
  ASSERT_EQ(Place(0, 3, 3), DropResult::Placed);
  engine().Advance(0.5);
  ASSERT_TRUE(UndoButton().activeSelf());

  Tap(UndoButton());
  engine().Advance(1.0);
  EXPECT_TRUE(FilledCells().empty());
  EXPECT_EQ(BoardLook(), lookBefore);
  EXPECT_EQ(controller().Score, 0);
  EXPECT_EQ(TrayNames(), trayBefore) << "the placed piece is back in its slot";
  EXPECT_FALSE(UndoButton().activeSelf());
}

// The undo gives back the board the player saw before the last drop, also when it is pressed
// while that drop's lines are still clearing: no cell of them is cleared afterwards, and the
// tray and the score are the ones before the drop.
TEST_F(UndoScenario, UndoDuringAClearingBringsBackTheBoardBeforeTheDrop) {
  LaunchAndSettle("hex");
  SetUpFourLineClear();
  const Cells filledBefore = FilledCells();
  const auto lookBefore = BoardLook();
  const std::vector<std::string> trayBefore = TrayNames();
  const int scoreBefore = controller().Score;
  ASSERT_TRUE(UndoButton().activeSelf());

  DropWithoutWaiting();
  engine().Advance(0.3);
  ASSERT_LT(FilledCells().size(), filledBefore.size()) << "the clearing has begun";
  ASSERT_GT(FilledCells().size(), 2u) << "and is still running";
  Tap(UndoButton());
  engine().Advance(2.0);

  EXPECT_EQ(FilledCells(), filledBefore);
  EXPECT_EQ(BoardLook(), lookBefore);
  EXPECT_EQ(TrayNames(), trayBefore);
  EXPECT_EQ(controller().Score, scoreBefore);
  EXPECT_EQ(controller().txtScore->text, std::to_string(scoreBefore));
}

// A clearing that outlasts the move save leaves no half-cleared board behind for the undo of
// the next move: it brings back the board as that clearing left it.
TEST_F(UndoScenario, UndoAfterALongClearingBringsBackTheBoardAsItSettled) {
  LaunchAndSettle("hex");
  SetUpFourLineClear();
  ASSERT_EQ(Place(0, 4, 4), DropResult::Placed);
  engine().Advance(1.0);
  ASSERT_EQ(FilledCells(), (Cells{{7, 0}})) << "the four lines are cleared";
  const auto lookSettled = BoardLook();
  const int scoreSettled = controller().Score;
  const std::vector<std::string> traySettled = TrayNames();

  ASSERT_EQ(Place(1, 0, 4), DropResult::Placed);
  engine().Advance(0.5);
  Tap(UndoButton());
  engine().Advance(1.0);

  EXPECT_EQ(FilledCells(), (Cells{{7, 0}}));
  EXPECT_EQ(BoardLook(), lookSettled);
  EXPECT_EQ(controller().Score, scoreSettled);
  EXPECT_EQ(TrayNames(), traySettled);
}

// Only a damaged store holds an undo snapshot that is not ours. Pressing undo on a game
// resumed with one (offered once the quit-to-home dialog is cancelled) keeps the game as it
// is, says so in one line and hides the undo.
TEST_F(UndoScenario, ADamagedStoredUndoSnapshotLeavesTheResumedGameAsItIs) {
  LaunchAndSettle("hex");
  PlaceDot(4, 4);
  PlaceDot(2, 3);
  engine().Advance(0.5);
  LoseFocus();
  Quit();
  const std::string sound = engine::PlayerPrefs::GetString("lastMoveData", "");
  ASSERT_FALSE(sound.empty());
  pugi::xml_document edited;
  ASSERT_TRUE(game::game_document::Parse(edited, sound));
  game::game_document::FixedElement(edited, "currentScore").attribute("score").set_value("ten");
  const std::string damaged[] = {"not a document <<<", "<other/>", game::game_document::Text(edited)};
  const std::string stored = engine::PlayerPrefs::GetString("TessaroGameData", "");
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text.substr(0, 80));
    engine::PlayerPrefs::SetString("TessaroGameData", stored);
    engine::PlayerPrefs::SetString("lastMoveData", text);
    LaunchAndSettle(std::nullopt);
    ASSERT_TRUE(GameScreenShown()) << "the stored game is resumed";
    // Cancelling the quit-to-home dialog sets the screen up again, which offers the undo.
    controller().ReSetGameUI();
    ASSERT_TRUE(UndoButton().activeSelf());
    const Cells filled = FilledCells();
    const auto look = BoardLook();
    const std::vector<std::string> trayNames = TrayNames();
    const int score = controller().Score;
    ASSERT_EQ(filled.size(), 2u);

    engine::Log::ResetCounts();
    Tap(UndoButton());
    engine().Advance(1.0);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(FilledCells(), filled);
    EXPECT_EQ(BoardLook(), look);
    EXPECT_EQ(TrayNames(), trayNames);
    EXPECT_EQ(controller().Score, score);
    EXPECT_FALSE(UndoButton().activeSelf());
    EXPECT_TRUE(document().lastMoveData.empty());
    PlaceDot(6, 2);
    EXPECT_EQ(controller().Score, score + 10) << "and the game plays on";
    Quit();
  }
}

}  // namespace
}  // namespace app::testing
