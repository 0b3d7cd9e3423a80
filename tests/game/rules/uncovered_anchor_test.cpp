#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "rules/moves.h"

namespace rules {
namespace {
using geometry::IndexOf;

// A piece whose one cell lies beside its anchor: the anchor must be a free cell of the
// board even though the piece does not cover it.
const PieceShape kBeside({{0, 1}});

Position FullBut(std::initializer_list<Address> free) {
  Position p;
  p.filled = geometry::kAllCells;
  for (const Address& a : free) p.filled &= ~geometry::Bit(IndexOf(a.row, a.column));
  return p;
}

TEST(UncoveredAnchor, MustBeAFreeCellOfTheBoard) {
  Position p;
  p.filled = geometry::Bit(IndexOf(4, 4));
  struct Case {
    const char* name;
    Address anchor;
    bool fits;
  };
  const Case cases[] = {
      {"anchor filled, its cell free", {4, 4}, false},
      {"anchor free, its cell filled", {4, 3}, false},
      {"both free", {3, 4}, true},
      {"anchor off the board, its cell on it", {0, 3}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Fits(p, kBeside, IndexOf(c.anchor.row, c.anchor.column)), c.fits);
  }
  const PlacementOutcome outcome = Place(p, kBeside, IndexOf(3, 4), 0);
  EXPECT_EQ(outcome.filledCells, (std::vector<int>{IndexOf(3, 5)})) << "the anchor stays free";
  EXPECT_EQ(p.filled, geometry::Bit(IndexOf(4, 4)) | geometry::Bit(IndexOf(3, 5)));
}

TEST(UncoveredAnchor, AFreeCellReachableOnlyFromAFilledAnchorEndsTheGame) {
  const std::vector<const PieceShape*> tray{&kBeside, nullptr, nullptr};
  EXPECT_FALSE(AnyFits(FullBut({{4, 5}}), tray));
  EXPECT_TRUE(AnyFits(FullBut({{4, 4}, {4, 5}}), tray));
}

}  // namespace
}  // namespace rules
