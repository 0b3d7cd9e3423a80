/*
 * Checks the undo button and what a tap on it restores, by comparing the board's look, the tray
 * and the score before a placement with those after the undo. The button depends on the move save,
 * which follows a drop with a delay, so each test advances the engine between placing a piece and
 * looking at the button. Hex mode offers one step back; bomb mode never offers the button, even
 * with snapshots stored.
 */
#include <gtest/gtest.h>

#include "session_harness.h"
#include "ui/game_over.h"

namespace app::testing {
namespace {

class UndoScenario : public SessionHarness {
 protected:
  [[nodiscard]] engine::GameObject& UndoButton() const { return *controller().btnUndo; }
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

}  // namespace
}  // namespace app::testing
