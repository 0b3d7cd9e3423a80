/*
 * Checks the order in which cells empty when one dot completes three lines at once. A component in
 * the scene watches the expected cells each frame and notes those that went from filled to empty.
 * The test joins these notes into one sequence and compares it with the lines laid end to end, the
 * shared centre counted once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game_harness.h"

namespace app::testing {
namespace {

// Notes, frame by frame, which of the watched cells went from filled to empty.
class EmptyingWatch : public engine::Component {
 public:
  std::vector<Cell> watched;
  std::vector<std::vector<Cell>> emptiedPerFrame;
  // Compares with the frame before, so a cell is reported only if it was seen filled earlier. A
  // cell that isn't on the board counts as empty.
  void LateUpdate() override {
    std::vector<Cell> emptied;
    for (const Cell& cell : watched) {
      const game::HexData* data = game::HexManager::instance->Find(cell.first, cell.second);
      const bool filled = data && data->isFilled;
      if (wasFilled_.count(cell) && !filled) emptied.push_back(cell);
      if (filled) {
        wasFilled_.insert(cell);
      } else {
        wasFilled_.erase(cell);
      }
    }
    if (!emptied.empty()) emptiedPerFrame.push_back(emptied);
  }

 private:
  std::set<Cell> wasFilled_;
};

// The line's index is passed as an argument because a plain function pointer accepts only lambdas
// without captures. The cells keep the layout's order, which the test then expects as the clearing
// order within a line.
std::vector<Cell> CellsWhere(bool (*on)(int row, int column, int index), int index) {
  std::vector<Cell> cells;
  for (const auto& a : BoardLayout::Cells())
    if (on(a.row, a.column, index)) cells.emplace_back(a.row, a.column);
  return cells;
}

class ClearingOrderTest : public GameHarness {};

TEST_F(ClearingOrderTest, TheFirstDiagonalClearsBeforeTheSecondAndBothBeforeTheRow) {
  // Through the centre run a line of each direction; the dot completes all three.
  const Cell centre{4, 4};
  // The centre (4,4) meets all three conditions: its column is 4, its row and column add up to 8,
  // and its row is 4.
  const std::vector<Cell> downRight = CellsWhere([](int, int c, int i) { return c == i; }, 4);
  const std::vector<Cell> downLeft = CellsWhere([](int r, int c, int i) { return r + c == i; }, 8);
  const std::vector<Cell> row = CellsWhere([](int r, int, int i) { return r == i; }, 4);
  // The centre clears with the first line; the later lines find it empty already.
  std::vector<Cell> expected = downRight;
  for (const auto* line : {&downLeft, &row}) {
    for (const Cell& cell : *line)
      if (cell != centre) expected.push_back(cell);
  }
  for (const Cell& cell : expected)
    if (cell != centre) Fill(cell.first, cell.second);
  auto* watch = engine.scene().CreateRoot("Watch")->AddComponent<EmptyingWatch>();
  watch->watched = expected;
  // Lets the watch see the cells filled before the drop; without a first frame it would have
  // nothing to compare with.
  engine.Step();
  PutPiece(0, "Piece-Dot");
  const int before = controller().Score;

  ASSERT_EQ(Place(0, centre.first, centre.second), DropResult::Placed);
  engine.Advance(1.0);

  std::vector<Cell> order;
  for (const std::vector<Cell>& frame : watch->emptiedPerFrame) {
    // Cells within one frame are noted in watched order, which is the expected order, so the
    // sequence proves something only if each frame holds a single cell.
    EXPECT_EQ(frame.size(), 1u) << "one cell at a time";
    order.insert(order.end(), frame.begin(), frame.end());
  }
  EXPECT_EQ(order, expected);
  EXPECT_TRUE(FilledCells().empty());
  EXPECT_EQ(controller().Score, before + 10 + 600) << "three lines";
}

}  // namespace
}  // namespace app::testing
