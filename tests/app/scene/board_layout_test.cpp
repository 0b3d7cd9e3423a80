#include "app/scene/board_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "rules/board_geometry.h"

namespace app {
namespace {

using Address = std::pair<int, int>;

TEST(BoardLayoutTest, HexagonOfSixtyOneCellsInScanOrder) {
  const auto cells = BoardLayout::Cells();
  ASSERT_EQ(cells.size(), 61u);
  std::map<int, int> perRow;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    EXPECT_GE(cells[i].column, 0);
    EXPECT_LE(cells[i].column, 8);
    ++perRow[cells[i].row];
    if (i > 0) {
      const auto& prev = cells[i - 1];
      // The strict order also rules out duplicates, as two equal neighbours would fail both
      // halves.
      EXPECT_TRUE(prev.row < cells[i].row || (prev.row == cells[i].row && prev.column < cells[i].column));
    }
  }
  const int expected[] = {5, 6, 7, 8, 9, 8, 7, 6, 5};
  // The nine counts add up to 61, the total asserted above, so no cell can lie in a row outside 0
  // to 8.
  for (int r = 0; r < 9; ++r) EXPECT_EQ(perRow[r], expected[r]) << "row " << r;
  EXPECT_FALSE(BoardLayout::Exists(-1, 4));
  EXPECT_FALSE(BoardLayout::Exists(4, 9));
  EXPECT_EQ(BoardLayout::CellName(3, 7), "Hex_3_7");
}

TEST(BoardLayoutTest, CellsTileWithoutOverlapAndFitTheCanvas) {
  const auto cells = BoardLayout::Cells();
  const float pitch = BoardLayout::kCellPitch;
  EXPECT_NEAR(pitch, std::sqrt(3.f) * BoardLayout::kCellRadius, 1e-3f);
  EXPECT_EQ(BoardLayout::CellCentre(4, 4), (engine::Vector2{0.f, 0.f}));
  int neighbourPairs = 0;
  for (const auto& a : cells) {
    const auto pa = BoardLayout::CellCentre(a.row, a.column);
    // Pointy-top cells: half a pitch wide, a radius tall; with margins inside 1080.
    EXPECT_LE(std::abs(pa.x) + pitch / 2, 540.f - 40.f);
    for (const auto& b : cells) {
      if (a == b) continue;
      const float d = (pa - BoardLayout::CellCentre(b.row, b.column)).Length();
      EXPECT_GE(d, pitch - 1e-3f);
      // Both loops run over all cells, so a touching pair is met twice, as (a, b) and (b, a). A
      // line of n cells has n - 1 touching pairs, which makes 52 for each direction, 156 in all
      // and 312 counted here before halving.
      if (std::abs(d - pitch) < 1e-3f) ++neighbourPairs;
    }
  }
  // Each of the three directions has 9 lines over the 61 cells, so 61 − 9 touching pairs.
  EXPECT_EQ(neighbourPairs / 2, 3 * (61 - 9));
}

struct Direction {
  const char* name;
  // The direction's lines among the rules' 27, which the line check clears.
  int firstLine;
  int rowStep;
  int columnStep;
};

class DiagonalLinesTest : public ::testing::TestWithParam<Direction> {};

// The lines the rules clear are the straight lines the player sees on the drawn board.
TEST_P(DiagonalLinesTest, EachLineIsOneWholeStraightLineOnScreenInOrder) {
  const Direction& dir = GetParam();
  std::set<Address> covered;
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(::testing::Message() << dir.name << " line " << i);
    std::vector<Address> cells;
    for (const std::uint8_t cell : rules::geometry::Lines()[static_cast<std::size_t>(dir.firstLine + i)].Cells()) {
      const rules::Address a = rules::geometry::AddressOf(cell);
      cells.emplace_back(a.row, a.column);
    }
    ASSERT_FALSE(cells.empty());
    for (std::size_t k = 1; k < cells.size(); ++k) {
      EXPECT_EQ(cells[k].first - cells[k - 1].first, dir.rowStep);
      EXPECT_EQ(cells[k].second - cells[k - 1].second, dir.columnStep);
    }
    // Whole line: nothing of it before the first cell or after the last.
    const auto& first = cells.front();
    const auto& last = cells.back();
    EXPECT_FALSE(BoardLayout::Exists(first.first - dir.rowStep, first.second - dir.columnStep));
    EXPECT_FALSE(BoardLayout::Exists(last.first + dir.rowStep, last.second + dir.columnStep));
    // Straight on screen too, with neighbours one pitch apart.
    for (std::size_t k = 1; k < cells.size(); ++k) {
      const auto step = BoardLayout::CellCentre(cells[k].first, cells[k].second) -
                        BoardLayout::CellCentre(cells[k - 1].first, cells[k - 1].second);
      EXPECT_NEAR(step.Length(), BoardLayout::kCellPitch, 1e-3f);
      EXPECT_LT(step.y, 0.f) << "walks top to bottom";
    }
    for (const auto& cell : cells) EXPECT_TRUE(covered.insert(cell).second) << "cell on two lines";
  }
  EXPECT_EQ(covered.size(), 61u) << "the lines of one direction cover the board";
}

INSTANTIATE_TEST_SUITE_P(BothDiagonals, DiagonalLinesTest,
                         ::testing::Values(Direction{"DownRight", 0, 1, 0}, Direction{"DownLeft", 9, 1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app
