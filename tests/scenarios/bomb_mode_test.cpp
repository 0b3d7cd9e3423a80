/*
 * Plays bomb games through the session harness and checks when bombs arrive, how they count down,
 * what sets one off and how a cleared line removes one. The tests drive placements with PlaceDot
 * or Place and, to reach a rare state quickly, set TotalMoves, fill cells or fix a countdown
 * directly. After that they compare the controller's bomb records with what the player sees: cell
 * image, label, reason text and game-over screen. The engine has to be advanced before the screen
 * checks, because the controller ends the game at once while the screen appears later.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/common/localized_text.h"
#include "game_harness.h"
#include "session_harness.h"

namespace app::testing {
namespace {

class BombScenario : public SessionHarness {
 protected:
  void SetUp() override { LaunchAndSettle("bomb"); }

  // Looks the cell up among the "bomb" entries of the game document; a missing entry converts to
  // false.
  [[nodiscard]] bool HasEntry(int row, int column) const {
    return static_cast<bool>(game::game_document::Entry(document().GameDoc, "bomb", row, column));
  }
};

// Runs from an untouched game, so the bomb count is checked at 0 after placements 1 to 4 and at 1
// after the fifth.
TEST_F(BombScenario, TheFirstBombComesRightAfterTheFifthPlacementAndNeverEarlier) {
  const std::vector<Cell> cells = QuietCells();
  for (int p = 1; p <= 5; ++p) {
    SCOPED_TRACE(p);
    PlaceDot(cells[p - 1].first, cells[p - 1].second);
    EXPECT_EQ(controller().TotalMoves, p);
    ASSERT_EQ(controller().bombPlacingDetails.size(), p < 5 ? 0u : 1u);
  }
  const game::BombModedetails& bomb = controller().bombPlacingDetails[0];
  EXPECT_TRUE(Data(bomb.hex.rowId, bomb.hex.columnId).isFilled) << "on one of the placed cells";
  EXPECT_EQ(Data(bomb.hex.rowId, bomb.hex.columnId).hexImg->sprite, controller().bombImage);
  EXPECT_EQ(LabelText(bomb.hex.rowId, bomb.hex.columnId), std::to_string(bomb.counter));
  EXPECT_TRUE(HasEntry(bomb.hex.rowId, bomb.hex.columnId));
}

// Placement 105 is a step at which three bombs are due. With nine on the board, 9 + 3 would make
// twelve, so the cap lets just one through.
TEST_F(BombScenario, NineBombsAndADueStepAfterPlacement105AddExactlyOne) {
  for (const Cell& cell : QuietCells()) Fill(cell.first, cell.second);
  controller().TotalMoves = 5;
  for (int i = 0; i < 9; ++i) controller().PlaceBomb();
  ASSERT_EQ(controller().bombPlacingDetails.size(), 9u);
  // One short of the step, because the placement below raises the count to 105 itself.
  controller().TotalMoves = 104;
  PlaceDot(0, 4);
  EXPECT_EQ(controller().TotalMoves, 105);
  EXPECT_EQ(controller().bombPlacingDetails.size(), 10u) << "three were due; the board holds ten at most";
  EXPECT_FALSE(GameOverShown());
}

// The countdown drops by one per placement, starting with the one after the bomb arrived: 6
// becomes 5 after placement 6 and 1 after placement 10, so placement 11 brings it to 0. The test
// needs at least eleven quiet cells.
TEST_F(BombScenario, ABombWithCountdownSixAfterPlacementFiveGoesOffAfterPlacementEleven) {
  const std::vector<Cell> cells = QuietCells();
  for (int p = 1; p <= 5; ++p) PlaceDot(cells[p - 1].first, cells[p - 1].second);
  ASSERT_EQ(controller().bombPlacingDetails.size(), 1u);
  // Whatever was drawn, this bomb counts 6.
  const game::BombModedetails first = controller().bombPlacingDetails[0];
  // The coordinates are kept apart from the records, since the list is empty once the bomb has
  // gone off and the cell is still inspected then.
  const Cell at{first.hex.rowId, first.hex.columnId};
  ASSERT_TRUE(game::testing::SetBombCountdown(0, 6));
  for (int p = 6; p <= 10; ++p) {
    SCOPED_TRACE(p);
    PlaceDot(cells[p - 1].first, cells[p - 1].second);
    EXPECT_EQ(LabelText(at.first, at.second), std::to_string(11 - p));
    EXPECT_TRUE(controller().IsGameInPlay());
  }
  // As long a wait as the one that brings up the screen at the end of this test, so a game that
  // had already ended would show it here.
  engine().Advance(3.0);
  ASSERT_FALSE(GameOverShown()) << "still going after placement 10";
  PlaceDot(cells[10].first, cells[10].second);
  EXPECT_FALSE(controller().IsGameInPlay()) << "the bomb went off after placement 11";
  EXPECT_TRUE(controller().bombPlacingDetails.empty());
  EXPECT_EQ(CellObject(at.first, at.second)->childCount(), 0) << "the labels are gone";
  EXPECT_EQ(controller().txtGameOverReason->text, game::LocalizedText("TipsBombOver"));
  engine().Advance(3.0);
  ASSERT_TRUE(GameOverShown());
  EXPECT_EQ(game::GameOver::instance->txtGameOverReason->text, game::LocalizedText("TipsBombOver"));
}

// Two endings compete on one move: no room for the remaining pieces, and a bomb with one placement
// left. The lack of room must win, and the countdown must not run afterwards and replace the
// reason.
TEST_F(BombScenario, AMoveThatLeavesNoRoomEndsTheGameOnceWithItsBombsAsTheyWere) {
  // Nine scattered free cells, one on every line, and a free pair for the piece of slot 0; the
  // other pieces need two touching cells. A bomb about to go off.
  Cells open = OnePerLine();
  Cell pair{-1, -1};
  // Searches for a cell and its right neighbour that are both on the board and not among the nine
  // kept free.
  for (const game::HexData& data : board().HexList) {
    const Cell a{data.rowId, data.columnId}, b{data.rowId, data.columnId + 1};
    if (!open.count(a) && !open.count(b) && board().Find(b.first, b.second)) {
      pair = a;
      break;
    }
  }
  ASSERT_NE(pair.first, -1);
  open.insert(pair);
  open.insert({pair.first, pair.second + 1});
  // Everything but eleven cells is filled: the nine single ones and the pair.
  for (const game::HexData& data : board().HexList) {
    if (!open.count({data.rowId, data.columnId})) Fill(data.rowId, data.columnId);
  }
  controller().TotalMoves = 5;
  controller().PlaceBomb();
  ASSERT_EQ(controller().bombPlacingDetails.size(), 1u);
  ASSERT_TRUE(game::testing::SetBombCountdown(0, 1));
  const Cell bomb{controller().bombPlacingDetails[0].hex.rowId, controller().bombPlacingDetails[0].hex.columnId};
  // Read after the countdown was set to 1, so the comparison at the end would notice a further
  // step down.
  const std::string label = LabelText(bomb.first, bomb.second);
  PutPiece(0, "Piece-Pair-Row");
  PutPiece(1, "Piece-Pair-DownRight");
  PutPiece(2, "Piece-Triangle-Up");

  // This fills the pair, but every line still has its one free cell, so nothing clears and no room
  // opens for the pieces in slots 1 and 2.
  ASSERT_EQ(Place(0, pair.first, pair.second), DropResult::Placed);
  EXPECT_FALSE(controller().IsGameInPlay());
  const std::string noRoom = game::LocalizedText("TipsNoPlace");
  EXPECT_EQ(controller().txtGameOverReason->text, noRoom);
  engine().Advance(3.0);
  ASSERT_TRUE(GameOverShown());
  EXPECT_EQ(game::GameOver::instance->txtGameOverReason->text, noRoom);
  EXPECT_EQ(controller().txtGameOverReason->text, noRoom) << "no second reason";
  ASSERT_EQ(controller().bombPlacingDetails.size(), 1u) << "the bomb did not count down after the end";
  EXPECT_EQ(LabelText(bomb.first, bomb.second), label);
  EXPECT_EQ(Data(bomb.first, bomb.second).hexImg->sprite, controller().bombImage);
}

TEST_F(BombScenario, ClearingALineThroughABombDefusesIt) {
  // Row 0 is (0,4) … (0,8): four of it filled, a fifth placement puts a bomb on one of them.
  for (int c = 5; c <= 7; ++c) Fill(0, c);
  // Makes the next dot the fifth placement, which is when a bomb is due.
  controller().TotalMoves = 4;
  PlaceDot(0, 4);
  ASSERT_EQ(controller().bombPlacingDetails.size(), 1u);
  const Cell at{controller().bombPlacingDetails[0].hex.rowId, controller().bombPlacingDetails[0].hex.columnId};
  // Row 0 holds the only filled cells, and a bomb lands on a filled one, so it must be on the line
  // that is about to be cleared.
  ASSERT_EQ(at.first, 0);
  ASSERT_TRUE(HasEntry(at.first, at.second));
  // Taken after the first dot, so the difference covers the line-completing placement alone.
  const int scoreBefore = controller().Score;

  // Fills the last gap in the row, cells 4 to 8, and so clears the line with the bomb on it.
  PlaceDot(0, 8);
  engine().Advance(1.0);

  EXPECT_TRUE(controller().bombPlacingDetails.empty());
  EXPECT_EQ(CellObject(at.first, at.second)->childCount(), 0) << "the label is gone";
  EXPECT_FALSE(HasEntry(at.first, at.second)) << "the document entry is gone";
  EXPECT_EQ(Data(at.first, at.second).hexImg->sprite, controller().hexImage);
  EXPECT_FALSE(Data(at.first, at.second).isFilled);
  EXPECT_EQ(controller().Score, scoreBefore + 10 + 100) << "the line scores as usual";
  EXPECT_TRUE(controller().IsGameInPlay());
}

}  // namespace
}  // namespace app::testing
