/*
 * Pins the numbering, adjacency and line tables of a six-sided board of 61 cells, whose rows grow
 * from 5 cells to 9 and shrink back to 5. The first test ties row and column addresses to cell
 * indexes; the other two lean on that mapping to state neighbours and line ends as addresses. A
 * set of cells is a 64-bit mask with one bit for each cell.
 */
#include "rules/board_geometry.h"

#include <gtest/gtest.h>

#include <set>

namespace rules::geometry {
namespace {

TEST(BoardGeometry, NumbersTheSixtyOneCellsInScanOrderAndNothingElse) {
  int expected = 0;
  // Scanning one step past each side also covers negative and too large addresses, which must give
  // -1.
  for (int r = -1; r <= kScanRows; ++r) {
    for (int c = -1; c <= kScanColumns; ++c) {
      SCOPED_TRACE(testing::Message() << r << "," << c);
      if (!Exists(r, c)) {
        EXPECT_EQ(IndexOf(r, c), -1);
        continue;
      }
      // An assert, since one wrong number would shift the later comparisons too.
      ASSERT_EQ(IndexOf(r, c), expected);
      EXPECT_EQ(AddressOf(expected), (Address{r, c}));
      ++expected;
    }
  }
  EXPECT_EQ(expected, kCellCount);
}

TEST(BoardGeometry, NeighboursAreMutualAndEndAtTheEdge) {
  EXPECT_EQ(
      Neighbours(IndexOf(4, 4)),
      (std::array<std::int8_t, 6>{static_cast<std::int8_t>(IndexOf(4, 5)), static_cast<std::int8_t>(IndexOf(4, 3)),
                                  static_cast<std::int8_t>(IndexOf(5, 4)), static_cast<std::int8_t>(IndexOf(5, 3)),
                                  static_cast<std::int8_t>(IndexOf(3, 5)), static_cast<std::int8_t>(IndexOf(3, 4))}));
  int corners = 0;
  for (int i = 0; i < kCellCount; ++i) {
    int count = 0;
    for (std::int8_t n : Neighbours(i)) {
      // A negative entry marks a side where the board ends.
      if (n < 0) continue;
      ++count;
      const auto& back = Neighbours(n);
      EXPECT_NE(std::find(back.begin(), back.end(), i), back.end()) << i << " -> " << int(n);
    }
    // The corner (0, 4) has only (0, 5), (1, 4) and (1, 3) beside it; its edge neighbour (0, 5)
    // already has four.
    corners += count == 3 ? 1 : 0;
  }
  EXPECT_EQ(corners, 6);
}

TEST(BoardGeometry, LinesComeInClearingOrderAndCoverEveryCellThreeTimes) {
  const auto& lines = Lines();
  struct Case {
    int line;
    Address first;
    Address last;
    int size;
  };
  // Down-right lines (column fixed) first, then down-left (row + column fixed), then rows;
  // each walked from its top (rows from the left).
  const Case cases[] = {{0, {4, 0}, {8, 0}, 5},  {4, {0, 4}, {8, 4}, 9},  {8, {0, 8}, {4, 8}, 5},
                        {9, {0, 4}, {4, 0}, 5},  {13, {0, 8}, {8, 0}, 9}, {17, {4, 8}, {8, 4}, 5},
                        {18, {0, 4}, {0, 8}, 5}, {22, {4, 0}, {4, 8}, 9}, {26, {8, 0}, {8, 4}, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const Line& line = lines[static_cast<std::size_t>(c.line)];
    ASSERT_EQ(line.size, c.size);
    EXPECT_EQ(AddressOf(line.cells[0]), c.first);
    EXPECT_EQ(AddressOf(line.cells[static_cast<std::size_t>(line.size - 1)]), c.last);
  }
  std::array<int, kCellCount> seen{};
  for (const Line& line : lines) {
    std::uint64_t mask = 0;
    for (const std::uint8_t cell : line.Cells()) {
      ++seen[cell];
      mask |= Bit(cell);
    }
    EXPECT_EQ(mask, line.mask);
  }
  // A cell lies on one line of each of the three directions.
  for (int n : seen) EXPECT_EQ(n, 3);
}

}  // namespace
}  // namespace rules::geometry
