#include "move_chooser.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "rules/board_geometry.h"
#include "rules/moves.h"

namespace bot {
namespace {
namespace geometry = rules::geometry;

rules::Position WithFilled(std::initializer_list<rules::Address> cells) {
  rules::Position p;
  for (const rules::Address& a : cells) p.filled |= geometry::Bit(geometry::IndexOf(a.row, a.column));
  return p;
}
int At(int row, int column) { return geometry::IndexOf(row, column); }

const rules::PieceShape kDot({{0, 0}});
const rules::PieceShape kThreeRow({{0, 0}, {0, 1}, {0, 2}});
const rules::PieceShape kFourDown({{0, 0}, {1, 0}, {2, 0}, {3, 0}});

// (4, 4) with all six neighbours filled: a hole only a single cell can ever fill.
TEST(ChooseMove, FillsAnIsolatedHoleRatherThanLeaveOne) {
  const rules::Position p = WithFilled({{4, 3}, {4, 5}, {5, 4}, {5, 3}, {3, 4}, {3, 5}});
  Move move;
  ASSERT_TRUE(ChooseMove(p, {&kDot, nullptr, nullptr}, move));
  EXPECT_EQ(move.slot, 0);
  EXPECT_EQ(move.anchor, At(4, 4));
}

// (4, 4) and (4, 5) free with every other neighbour of theirs filled: two narrow holes. A dot
// on either makes the other an isolated hole; anywhere else the two narrow ones stay.
TEST(ChooseMove, LeavesNarrowHolesRatherThanMakeAnIsolatedOne) {
  const rules::Position p = WithFilled({{4, 3}, {5, 4}, {5, 3}, {3, 4}, {3, 5}, {4, 6}, {5, 5}, {3, 6}});
  Move move;
  ASSERT_TRUE(ChooseMove(p, {&kDot, nullptr, nullptr}, move));
  EXPECT_NE(move.anchor, At(4, 4));
  EXPECT_NE(move.anchor, At(4, 5));
}

// The four-cell column fits only at (2, 2)-(5, 2). The three-cell row's first place, at
// (3, 1), would cover (3, 2) and leave the four-cell piece nowhere to go; another place of
// the row, as good otherwise, keeps it playable.
TEST(ChooseMove, AvoidsAMoveAfterWhichNoOtherTrayPieceFits) {
  const rules::Position p = WithFilled({{1, 4},
                                        {1, 6},
                                        {2, 4},
                                        {2, 5},
                                        {2, 7},
                                        {3, 8},
                                        {4, 3},
                                        {5, 1},
                                        {5, 4},
                                        {5, 6},
                                        {6, 2},
                                        {6, 5},
                                        {7, 0},
                                        {7, 1},
                                        {7, 3},
                                        {8, 3}});
  ASSERT_TRUE(rules::FitsAnywhere(p, kFourDown));
  Move move;
  ASSERT_TRUE(ChooseMove(p, {&kFourDown, &kThreeRow, nullptr}, move));
  EXPECT_EQ(move.slot, 1);
  EXPECT_EQ(move.anchor, At(3, 3));
  rules::Position after = p;
  (void)rules::Place(after, kThreeRow, move.anchor, rules::kNoLook);
  EXPECT_TRUE(rules::FitsAnywhere(after, kFourDown));
}

// A dot on (4, 4) fills row 4 and column 4 at once; a dot on (2, 2), earlier in the scan,
// fills row 2 alone. Two lines cleared together are worth more than one: a judgement that
// scored every clear alike would take the earlier cell.
TEST(ChooseMove, PrefersClearingTwoLinesAtOnceToOne) {
  rules::Position p;
  for (int c = 0; c <= 8; ++c) p.filled |= geometry::Bit(At(4, c));
  for (int r = 0; r <= 8; ++r) p.filled |= geometry::Bit(At(r, 4));
  for (int c = 2; c <= 8; ++c) p.filled |= geometry::Bit(At(2, c));
  p.filled &= ~(geometry::Bit(At(4, 4)) | geometry::Bit(At(2, 2)));
  Move move;
  ASSERT_TRUE(ChooseMove(p, {&kDot, nullptr, nullptr}, move));
  EXPECT_EQ(move.anchor, At(4, 4));
  rules::Position after = p;
  EXPECT_EQ(rules::Place(after, kDot, move.anchor, rules::kNoLook).clearedLines.size(), 2u);
}

TEST(ChooseMove, FindsNothingWhenNothingFits) {
  rules::Position full;
  full.filled = geometry::kAllCells;
  Move move;
  EXPECT_FALSE(ChooseMove(full, {&kDot, &kThreeRow, nullptr}, move));
  EXPECT_FALSE(ChooseMove(rules::Position{}, {nullptr, nullptr, nullptr}, move));
}

}  // namespace
}  // namespace bot
