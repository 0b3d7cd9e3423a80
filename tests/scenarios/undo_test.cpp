#include <gtest/gtest.h>

#include "app/scene/board_layout.h"
#include "app/scene/piece_dragger.h"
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
  for (const Cell& cell : std::vector<Cell>(cells.begin(), cells.begin() + 10)) {
    SCOPED_TRACE(::testing::Message() << cell.first << "," << cell.second);
    PlaceDot(cell.first, cell.second);
    engine().Advance(0.3);  // past the move save
    ASSERT_FALSE(UndoButton().activeSelf());
  }
  ASSERT_EQ(controller().bombPlacingDetails.size(), 2u);
  ASSERT_FALSE(document().lastMoveData.empty()) << "the snapshots did shift";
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

}  // namespace
}  // namespace app::testing
