/*
 * Tests the rules for placing a piece: where it fits, what it scores, which lines it clears and
 * when no piece of the tray can be placed. Positions are built directly from cell and line masks,
 * so a test can set up boards without playing up to them. Place changes the position and also
 * returns an outcome, and the tests check both, since the outcome still tells of cells, lines and
 * bombs that the position no longer holds.
 */
#include "rules/moves.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace rules {
namespace {
using geometry::IndexOf;

Position WithFilled(std::initializer_list<Address> cells) {
  Position p;
  for (const Address& a : cells) p.filled |= geometry::Bit(IndexOf(a.row, a.column));
  return p;
}
Position FullBut(std::initializer_list<Address> free) {
  Position p;
  p.filled = geometry::kAllCells;
  for (const Address& a : free) p.filled &= ~geometry::Bit(IndexOf(a.row, a.column));
  return p;
}
// Indices 0 to 8 are the columns, 9 to 17 the down-left lines and 18 to 26 the rows. The down-left
// line through (4, 4) has row + column = 8, four past the smallest sum of 4, so it is 9 + 4 = 13.
void FillLine(Position& p, int line) { p.filled |= geometry::Lines()[static_cast<std::size_t>(line)].mask; }

const PieceShape kDot({{0, 0}});
const PieceShape kPairRow({{0, 0}, {0, 1}});
const PieceShape kThreeRow({{0, -1}, {0, 0}, {0, 1}});
const PieceShape kFourDownRight({{-1, 0}, {0, 0}, {1, 0}, {2, 0}});

struct FitCase {
  const char* name;
  const PieceShape* piece;
  // The cell where the piece's offset {0, 0} lands, which need not be its first cell: the row of
  // three anchored at (8, 1) covers columns 0 to 2.
  Address anchor;
  bool fits;
};

TEST(Fits, AtTheEdgesAndOverBombsAndFilledCells) {
  Position p = WithFilled({{4, 6}});
  // A bomb sits on a filled cell, so the cell's bit is set along with the bomb entry.
  const int bombCell = IndexOf(2, 4);
  p.filled |= geometry::Bit(bombCell);
  p.bombs.push_back({bombCell, 7});
  const FitCase cases[] = {
      {"dot in the top corner", &kDot, {0, 4}, true},
      {"dot off the board", &kDot, {0, 3}, false},
      {"pair reaching the top row's end", &kPairRow, {0, 7}, true},
      {"pair past the top row's end", &kPairRow, {0, 8}, false},
      {"row of three along the bottom edge", &kThreeRow, {8, 1}, true},
      {"row of three with its left cell off the board", &kThreeRow, {8, 0}, false},
      {"four down from the top", &kFourDownRight, {1, 5}, true},
      {"four whose top is off the board", &kFourDownRight, {0, 4}, false},
      {"four whose foot leaves the board", &kFourDownRight, {7, 0}, false},
      {"dot on a bomb", &kDot, {2, 4}, false},
      {"four across a bomb", &kFourDownRight, {3, 4}, false},
      {"pair onto a filled cell", &kPairRow, {4, 5}, false},
      {"pair beside it", &kPairRow, {4, 7}, true},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Fits(p, *c.piece, IndexOf(c.anchor.row, c.anchor.column)), c.fits);
  }
  // A negative index is a legal argument that simply fits nowhere.
  EXPECT_FALSE(Fits(p, kDot, -1));
}

TEST(Place, ScoresTenACellAndTheLinesTogether) {
  // One placement clearing n lines at once scores (50n + 50)n on top of 10 a cell.
  struct Case {
    int lines;
    std::int32_t points;
  };
  // For three lines (50 * 3 + 50) * 3 = 600, twice what three separate single lines would pay.
  for (const Case c : {Case{1, 100}, Case{2, 300}, Case{3, 600}, Case{4, 1000}, Case{5, 1500}}) {
    SCOPED_TRACE(c.lines);
    EXPECT_EQ(LinePoints(c.lines), c.points);
  }
  // Every other column (down-right line) full but for its cell in row 4, and a "piece" of
  // those row-4 cells: no row or down-left line fills by accident.
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    Position p;
    std::vector<Offset> offsets;
    // Columns 0, 2, 4, 6 and 8 allow at most five. Row 4 then holds at most five of its nine cells
    // and cannot fill as well.
    for (int k = 0; k < n; ++k) {
      FillLine(p, 2 * k);
      p.filled &= ~geometry::Bit(IndexOf(4, 2 * k));
      offsets.push_back({0, 2 * k});
    }
    const PieceShape row(offsets);
    ASSERT_TRUE(Fits(p, row, IndexOf(4, 0)));
    const PlacementOutcome outcome = Place(p, row, IndexOf(4, 0), 2);
    EXPECT_EQ(outcome.clearedLines.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(outcome.placementPoints, 10 * n);
    EXPECT_EQ(outcome.linePoints, LinePoints(n));
    // With three lines this is 30 + 600 = 630.
    EXPECT_EQ(p.score, 10 * n + LinePoints(n));
    EXPECT_EQ(p.filled, 0u);
  }
}

TEST(Place, ClearsCrossingLinesInOrderAndDefusesTheirBombs) {
  // Column 4, the down-left line through (4, 4) and row 4 are full but for (4, 4).
  Position p;
  FillLine(p, 4);
  FillLine(p, 9 + 4);
  FillLine(p, 18 + 4);
  const int centre = IndexOf(4, 4);
  // Freed only after all three lines are filled, because each FillLine call sets this shared cell
  // again.
  p.filled &= ~geometry::Bit(centre);
  const int bombCell = IndexOf(0, 4);
  p.bombs.push_back({bombCell, 3});
  // Both bombs lie on column 4, at its two ends, so clearing that one line defuses them.
  p.bombs.push_back({IndexOf(8, 4), 5});
  const PlacementOutcome outcome = Place(p, kDot, centre, 1);
  // The cell is listed as filled although the same placement clears it again.
  EXPECT_EQ(outcome.filledCells, std::vector<int>{centre});
  EXPECT_EQ(outcome.clearedLines, (std::vector<int>{4, 13, 22}));
  ASSERT_EQ(outcome.defusedBombs.size(), 2u);
  EXPECT_EQ(outcome.defusedBombs[0].cell, bombCell);
  EXPECT_TRUE(p.bombs.empty());
  EXPECT_EQ(p.filled, 0u);
  // The dot was placed with look 1, and clearing its cell must take the look away too.
  EXPECT_EQ(p.looks[static_cast<std::size_t>(centre)], kNoLook);
  EXPECT_EQ(p.score, 10 + LinePoints(3));
}

TEST(Place, LeavesTheLookOfFilledCellsAndNoLineWhenNoneIsFull) {
  Position p;
  const PlacementOutcome outcome = Place(p, kThreeRow, IndexOf(4, 4), 5);
  // The cells come in the order of the piece's offsets, not sorted by the test.
  EXPECT_EQ(outcome.filledCells, (std::vector<int>{IndexOf(4, 3), IndexOf(4, 4), IndexOf(4, 5)}));
  EXPECT_TRUE(outcome.clearedLines.empty());
  EXPECT_EQ(p.looks[static_cast<std::size_t>(IndexOf(4, 5))], 5);
  EXPECT_EQ(p.score, 30);
}

// Every one of the 27 lines is found full on its own, the last one too, and a full board
// has all of them, in clearing order.
TEST(FullLines, FindsEachLineAloneAndAllOfThemOnAFullBoard) {
  for (int line = 0; line < geometry::kLineCount; ++line) {
    SCOPED_TRACE(line);
    Position p;
    FillLine(p, line);
    EXPECT_EQ(FullLines(p), std::vector<int>{line});
    // One missing cell is enough to break a line, and taking the last one shows that the check
    // reaches the line's end.
    p.filled &= ~geometry::Bit(geometry::Lines()[static_cast<std::size_t>(line)].Cells().back());
    EXPECT_TRUE(FullLines(p).empty());
  }
  Position full;
  full.filled = geometry::kAllCells;
  std::vector<int> all(geometry::kLineCount);
  for (int line = 0; line < geometry::kLineCount; ++line) all[static_cast<std::size_t>(line)] = line;
  EXPECT_EQ(FullLines(full), all);
}

TEST(AnyFits, FindsTheOnlyPlaceAndKnowsWhenNothingFits) {
  struct Case {
    const char* name;
    Position position;
    // Null stands for an empty slot. It is passed over beside real pieces, but a tray of nothing
    // else counts as fitting, even on a full board.
    std::vector<const PieceShape*> tray;
    bool fits;
  };
  const Case cases[] = {
      {"empty board", Position{}, {&kFourDownRight}, true},
      {"one free cell takes only the dot", FullBut({{3, 3}}), {&kPairRow, &kThreeRow, &kDot}, true},
      {"one free cell, no dot", FullBut({{3, 3}}), {&kPairRow, &kThreeRow, nullptr}, false},
      {"two free cells apart", FullBut({{0, 4}, {8, 4}}), {&kPairRow, &kFourDownRight}, false},
      {"a free pair at the edge", FullBut({{0, 7}, {0, 8}}), {&kThreeRow, &kPairRow}, true},
      {"full board", FullBut({}), {&kDot, &kDot, &kDot}, false},
      {"empty tray is not out of moves", FullBut({}), {nullptr, nullptr, nullptr}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AnyFits(c.position, c.tray), c.fits);
  }
}

}  // namespace
}  // namespace rules
