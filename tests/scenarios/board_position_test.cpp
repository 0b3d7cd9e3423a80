#include <gtest/gtest.h>

#include <string>

#include "game/board/game_rules.h"
#include "rules/moves.h"
#include "session_harness.h"

namespace app::testing {
namespace {

// The board's position is the game's one truth; everything a player sees must agree with it.
class BoardPositionScenario : public SessionHarness, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { LaunchAndSettle(GetParam()); }

  // Each cell's record, image, look and bomb against the position.
  void ExpectBoardShowsPosition() const {
    const rules::Position& position = board().position;
    for (const game::HexData& data : board().HexList) {
      SCOPED_TRACE(std::to_string(data.rowId) + "," + std::to_string(data.columnId));
      const int cell = rules::geometry::IndexOf(data.rowId, data.columnId);
      const bool filled = position.Filled(cell);
      EXPECT_EQ(static_cast<bool>(data.isFilled), filled);
      // A bomb that went off leaves its cells filled under the empty look.
      if (!controller().IsGameInPlay()) continue;
      // While the game is in play, the empty image and an unfilled cell go together in both
      // directions, so a filled cell still drawn as empty fails just like an empty cell still
      // showing a colour.
      EXPECT_EQ(data.hexImg->sprite != controller().hexImage, filled);
      const rules::Look look = position.looks[static_cast<std::size_t>(cell)];
      // A cell with a bomb is left out because its image is the bomb's and not a piece colour, so
      // no look can be derived from it.
      if (!position.HasBomb(cell)) {
        EXPECT_EQ(look, filled ? game::LookOf(data.hexImg->sprite) : rules::kNoLook);
      }
    }
    // This has to stop the check when the sizes differ, as the loop below uses one index for both
    // lists. It also means the bombs must stand in the same order in both.
    ASSERT_EQ(controller().bombPlacingDetails.size(), position.bombs.size());
    for (std::size_t i = 0; i < position.bombs.size(); ++i) {
      const game::BombModedetails& bomb = controller().bombPlacingDetails[i];
      EXPECT_EQ(rules::geometry::IndexOf(bomb.hex.rowId, bomb.hex.columnId), position.bombs[i].cell);
      EXPECT_EQ(LabelText(bomb.hex.rowId, bomb.hex.columnId), std::to_string(position.bombs[i].counter));
    }
    EXPECT_EQ(controller().txtScore->text, std::to_string(position.score));
    EXPECT_EQ(trash().trashNum, position.trash);
  }
};

TEST_P(BoardPositionScenario, EveryMoveLeavesTheBoardAsTheRulesSayAndShowsIt) {
  for (int move = 0; move < 40 && controller().IsGameInPlay(); ++move) {
    SCOPED_TRACE(move);
    int slot = -1, anchor = -1;
    // Takes the first fit, by slot and then by anchor. The test on slot in both loop conditions
    // ends the search at once, so a later fit can't overwrite the pair that was found.
    for (int k = 0; k < 3 && slot < 0; ++k) {
      game::Hex* hex = PieceIn(k) ? PieceIn(k)->GetComponent<game::Hex>() : nullptr;
      for (int a = 0; hex && a < rules::geometry::kCellCount && slot < 0; ++a) {
        if (rules::Fits(board().position, hex->RulesShape(), a)) slot = k, anchor = a;
      }
    }
    if (slot < 0) break;
    game::Hex* hex = PieceIn(slot)->GetComponent<game::Hex>();
    // A copy, worked out before the drop: board().position itself changes with the drop, and the
    // piece's shape and sprite are read while it is still in its slot.
    rules::Position expected = board().position;
    rules::Place(expected, hex->RulesShape(), anchor, game::LookOf(hex->ObjectDetails.hexSprite));
    const rules::Address at = rules::geometry::AddressOf(anchor);
    ASSERT_EQ(Place(slot, at.row, at.column), DropResult::Placed);
    engine().Advance(2.0);  // the scores' count-ups end
    const rules::Position& position = board().position;
    EXPECT_EQ(position.filled, expected.filled);
    EXPECT_EQ(position.looks, expected.looks);
    EXPECT_EQ(position.score, expected.score);
    // The one is added here because the rules' placement is expected to leave the move count
    // alone; counting the move is the running game's part.
    EXPECT_EQ(position.moves, expected.moves + 1);
    ExpectBoardShowsPosition();
  }
  // The loop may stop early when nothing fits or the game ends, so this demands at least 11 moves
  // and keeps a short run from passing unnoticed.
  EXPECT_GT(board().position.moves, 10);
}

TEST_P(BoardPositionScenario, WritesThroughTheRecordsReachThePosition) {
  const rules::Position& position = board().position;
  const int cell = rules::geometry::IndexOf(4, 4);
  Data(4, 4).isFilled = true;
  EXPECT_TRUE(position.Filled(cell));
  controller().Score = 70;
  controller().TotalMoves += 3;
  trash().trashNum = 5;
  EXPECT_EQ(position.score, 70);
  EXPECT_EQ(position.moves, 3);
  EXPECT_EQ(position.trash, 5);
  controller().bombPlacingDetails.emplace_back(Data(4, 4), 7);
  ASSERT_EQ(position.bombs.size(), 1u);
  // A bomb record is read from the position, never written: the countdown is the rules'.
  board().position.bombs[0].counter = 2;
  EXPECT_EQ(controller().bombPlacingDetails[0].counter, 2);
  EXPECT_EQ(position.bombs[0], (rules::Bomb{cell, 2}));
  // A clearing takes the bomb off in the rules; the records follow.
  board().position.bombs.clear();
  EXPECT_TRUE(controller().bombPlacingDetails.empty());
  Data(4, 4).isFilled = false;
  EXPECT_FALSE(position.Filled(cell));
  // A copied record is a snapshot of the cell: writing it leaves the board alone.
  game::HexData copy = Data(4, 4);
  copy.isFilled = true;
  EXPECT_TRUE(copy.isFilled);
  EXPECT_FALSE(position.Filled(cell));
  EXPECT_FALSE(Data(4, 4).isFilled);
}

INSTANTIATE_TEST_SUITE_P(Modes, BoardPositionScenario, ::testing::Values("hex", "bomb", "timer"));

// An undo rebuilds the records; the position follows them.
class UndoPositionScenario : public SessionHarness {};

TEST_F(UndoPositionScenario, AnUndoLeavesThePositionAsTheRestoredBoard) {
  LaunchAndSettle("hex");
  PlaceDot(4, 4);
  engine().Advance(0.5);
  PlaceDot(2, 2);
  engine().Advance(0.5);
  // Takes back only the last dot: (2,2) must be empty again while (4,4) stays filled.
  board().ProcessUndo();
  const rules::Position& position = board().position;
  EXPECT_TRUE(position.Filled(rules::geometry::IndexOf(4, 4)));
  EXPECT_FALSE(position.Filled(rules::geometry::IndexOf(2, 2)));
  EXPECT_EQ(position.score, controller().Score);
  EXPECT_EQ(std::to_string(position.score), document().FixedValue("currentScore", "score"));
}

}  // namespace
}  // namespace app::testing
