/*
 * Tests the search that plans how to place a tray of up to three pieces. Boards are drawn as
 * pictures, built from line masks or seeded at random, and the plans found are mostly replayed
 * through Played, which uses the same Fits and Place as the rules. For small searches BestByHand
 * walks every order and placement and gives the value the finder has to reach. Other tests give a
 * board with one right first move, a bomb about to go off, or a tight budget, and check the plan's
 * shape.
 */
#include "rules/move_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board_picture.h"
#include "rules/moves.h"
#include "rules/random_source.h"

namespace rules {
namespace {
using pictures::Cell;
using pictures::Picture;

const PieceShape kDot({{0, 0}});
const PieceShape kPairRow({{0, 0}, {0, 1}});
const PieceShape kPairDownRight({{0, 0}, {1, 0}});
const PieceShape kThreeRow({{0, -1}, {0, 0}, {0, 1}});
const PieceShape kTriangleUp({{0, 0}, {1, -1}, {1, 0}});
const PieceShape kFourRow({{0, -1}, {0, 0}, {0, 1}, {0, 2}});
const PieceShape kCup({{0, -1}, {0, 0}, {0, 1}, {1, -1}, {1, 0}});

std::vector<DealtTemplate> Draw() {
  return {{kDot, 6}, {kPairRow, 6}, {kPairDownRight, 6}, {kThreeRow, 5}, {kTriangleUp, 5}, {kFourRow, 3}, {kCup, 1}};
}

// Plays the plan on a copy with the game's own placement; fails the test at a move that does not fit.
Position Played(Position p, const std::array<const PieceShape*, 3>& tray, const std::vector<PlannedMove>& plan,
                std::vector<PlacementOutcome>* outcomes = nullptr) {
  for (const PlannedMove& move : plan) {
    const PieceShape* piece = tray[static_cast<std::size_t>(move.slot)];
    // EXPECT records the failure but lets the function run on, so the same condition is tested
    // again below to leave the loop before a null piece is followed or a bad placement made.
    EXPECT_TRUE(piece && Fits(p, *piece, move.anchor)) << "slot " << move.slot << " anchor " << move.anchor;
    if (!piece || !Fits(p, *piece, move.anchor)) break;
    const PlacementOutcome outcome = Place(p, *piece, move.anchor, 0);
    if (outcomes) outcomes->push_back(outcome);
  }
  return p;
}

TEST(MoveFinder, FindsTheOnlyMoveThatKeepsTheGameGoing) {
  // Rings of six free cells round filled ones, where a dot completes no line, and one free
  // cell that completes row 4: only clearing that row leaves room for the row of four.
  const Position p =
      Picture({"..###", ".#.#..", "#..#.#.", "#####..#", "####.####", "#..#####", ".#.#..#", "..#.#.", "###.."});
  ASSERT_TRUE(FullLines(p).empty());
  // The row of four fits nowhere yet, so the dot in slot 1 has to go before the piece in slot 0.
  const std::array<const PieceShape*, 3> tray{&kFourRow, &kDot, nullptr};
  int savers = 0;
  for (int anchor = 0; anchor < geometry::kCellCount; ++anchor) {
    if (!Fits(p, kDot, anchor)) continue;
    // Place changes the position it is given, so each anchor is tried on a fresh copy.
    Position after = p;
    (void)Place(after, kDot, anchor, 0);
    savers += FitsAnywhere(after, kFourRow) ? 1 : 0;
  }
  ASSERT_EQ(savers, 1) << "the picture must leave one way out";
  ASSERT_FALSE(FitsAnywhere(p, kFourRow));

  const MoveFinder finder(Draw(), PlainWeights());
  // The empty budget sets no limit, which is why the result can be expected to be exhaustive.
  const FinderResult found = finder.Find(p, tray, {});
  ASSERT_EQ(found.plan.size(), 2U);
  EXPECT_EQ(found.plan[0], (PlannedMove{1, Cell(4, 4)}));
  EXPECT_EQ(found.plan[1].slot, 0);
  EXPECT_TRUE(found.survives);
  EXPECT_TRUE(found.exhaustive);
}

TEST(MoveFinder, PutsTheDotOnTheOneFreeCellWhateverItsSlot) {
  struct Case {
    Address free;
    int dotSlot;
  };
  const Case cases[] = {{{0, 4}, 0}, {{4, 4}, 1}, {{8, 0}, 2}, {{6, 3}, 2}, {{3, 8}, 0}};
  const MoveFinder finder(Draw(), PlainWeights());
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "free cell " << c.free.row << "," << c.free.column);
    Position p;
    // With a single free cell the dot is the only piece that fits, so the first move is fixed
    // whatever the weights prefer.
    p.filled = geometry::kAllCells & ~geometry::Bit(Cell(c.free.row, c.free.column));
    std::array<const PieceShape*, 3> tray{&kPairRow, &kCup, &kThreeRow};
    tray[static_cast<std::size_t>(c.dotSlot)] = &kDot;
    const FinderResult found = finder.Find(p, tray, {});
    ASSERT_FALSE(found.plan.empty());
    EXPECT_EQ(found.plan[0], (PlannedMove{c.dotSlot, Cell(c.free.row, c.free.column)}));
  }
}

TEST(MoveFinder, DefusesABombAboutToGoOffOnAnyOfItsLines) {
  struct Case {
    const char* name;
    // Index into geometry::Lines(). For example 9 + 6 is the down-left line whose cells have row +
    // column = 10, as the gap (6, 4) and the bomb (3, 7) both do.
    int line;
    Address gap;
    Address bomb;
  };
  // The lines: nine down-right (by column), nine down-left (row + column 4..12), nine rows.
  const Case cases[] = {
      {"a row", 18 + 4, {4, 6}, {4, 1}},
      {"a down-right line", 2, {5, 2}, {7, 2}},
      {"a down-left line", 9 + 6, {6, 4}, {3, 7}},
  };
  const MoveFinder finder(Draw(), BombWeights());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Position p;
    p.filled = geometry::Lines()[static_cast<std::size_t>(c.line)].mask & ~geometry::Bit(Cell(c.gap.row, c.gap.column));
    // Elsewhere a nearly full row that pays the same, to tempt it away.
    p.filled |= geometry::Lines()[18 + 1].mask & ~geometry::Bit(Cell(1, 4));
    // The first bomb has one step left, so the first move must clear its line. The one on the
    // tempting row has five and can wait.
    p.bombs = {{Cell(c.bomb.row, c.bomb.column), 1}, {Cell(1, 6), 5}};
    const std::array<const PieceShape*, 3> tray{&kThreeRow, &kPairDownRight, &kDot};
    const FinderResult found = finder.Find(p, tray, {});
    ASSERT_FALSE(found.plan.empty());
    // Only the first move is played, since a bomb defused by a later one would already have gone
    // off.
    std::vector<PlacementOutcome> outcomes;
    (void)Played(p, tray, {found.plan[0]}, &outcomes);
    ASSERT_EQ(outcomes.size(), 1U);
    const auto& defused = outcomes[0].defusedBombs;
    EXPECT_TRUE(std::any_of(defused.begin(), defused.end(), [&](const Bomb& b) { return b.cell == p.bombs[0].cell; }));
    EXPECT_TRUE(found.survives);
  }
}

TEST(MoveFinder, StillMovesWhenNoPlanSurvives) {
  // The bomb's row lacks one cell that no piece of the tray can take alone.
  Position p;
  p.filled = geometry::Lines()[18 + 4].mask & ~geometry::Bit(Cell(4, 6));
  // Together with (4, 5) and (4, 7) of the row itself, these four cells enclose the gap at (4, 6),
  // so a piece of more than one cell cannot cover it.
  p.filled |=
      geometry::Bit(Cell(3, 6)) | geometry::Bit(Cell(3, 7)) | geometry::Bit(Cell(5, 5)) | geometry::Bit(Cell(5, 6));
  p.bombs = {{Cell(4, 1), 1}};
  const std::array<const PieceShape*, 3> tray{&kThreeRow, nullptr, &kFourRow};
  const FinderResult found = MoveFinder(Draw(), BombWeights()).Find(p, tray, {});
  // The bomb goes off after whichever piece is placed first, so the plan ends at one move though
  // the tray holds two pieces.
  ASSERT_EQ(found.plan.size(), 1U);
  EXPECT_FALSE(found.survives);
  (void)Played(p, tray, found.plan);
}

// Seeded boards of every fill with no full line, and trays drawn from the templates.
struct Scene {
  Position position;
  std::array<const PieceShape*, 3> tray{};
};
std::vector<Scene> SeededScenes(int count, int fillPercent, std::uint64_t seed) {
  // Static because the trays of the returned scenes point at shapes inside this vector, which must
  // outlive the call.
  static const std::vector<DealtTemplate> draw = Draw();
  RandomSource random(seed);
  std::vector<Scene> scenes;
  // Boards with a full line are thrown away without being counted, so fillPercent must leave a
  // fair chance of none: at 100 the loop would never end.
  while (static_cast<int>(scenes.size()) < count) {
    Scene s;
    for (int cell = 0; cell < geometry::kCellCount; ++cell) {
      if (random.Between(1, 100) <= fillPercent) s.position.filled |= geometry::Bit(cell);
    }
    if (!FullLines(s.position).empty()) continue;
    for (auto& piece : s.tray) piece = &draw[random.Index(draw.size())].shape;
    scenes.push_back(s);
  }
  return scenes;
}

// Every order and placement, judged as the finder judges: the best surviving value.
double BestByHand(const MoveFinder& finder, const Position& p, const std::array<const PieceShape*, 3>& tray,
                  unsigned used, std::int32_t points, bool& any) {
  // Stands for no surviving plan. It lies far below any real value, so max drops dead ends without
  // a separate check.
  double best = -1e300;
  bool placedOne = false;
  // Bit k of used marks slot k as played. Every slot must hold a piece, because tray[k] is
  // followed without a null check.
  for (unsigned k = 0; k < 3; ++k) {
    if ((used & (1u << k)) != 0) continue;
    for (int anchor = 0; anchor < geometry::kCellCount; ++anchor) {
      if (!Fits(p, *tray[k], anchor)) continue;
      placedOne = true;
      Position after = p;
      const PlacementOutcome outcome = Place(after, *tray[k], anchor, 0);
      const std::int32_t sum = points + outcome.linePoints;
      // All three bits set means the last piece has just been placed, so the board is valued here
      // and not searched further.
      if ((used | (1u << k)) == 7U) {
        FeatureVector f{};
        finder.meter().Measure(after.filled, {}, 3, f);
        // Only line points are added up. The 10 points a cell come to the same total for every
        // full plan and could not change which is best. One cleared line, 100 points, enters as
        // 1.0.
        f[static_cast<std::size_t>(Feature::LinePoints)] = sum / 100.0;
        best = std::max(best, finder.Value(f));
        // Set here and never cleared, so the caller has to pass it in as false.
        any = true;
      } else {
        best = std::max(best, BestByHand(finder, after, tray, used | (1u << k), sum, any));
      }
    }
  }
  return placedOne ? best : -1e300;
}

TEST(MoveFinder, AnUnboundedSearchFindsTheBestPlanAndItPlays) {
  const MoveFinder finder(Draw(), PlainWeights());
  for (const Scene& s : SeededScenes(6, 72, 7)) {
    bool any = false;
    const double best = BestByHand(finder, s.position, s.tray, 0, 0, any);
    const FinderResult found = finder.Find(s.position, s.tray, {});
    EXPECT_TRUE(found.exhaustive);
    EXPECT_EQ(found.survives, any);
    // Without a plan that places all three pieces there is no value to compare; the plan returned
    // must still be playable.
    if (any) {
      EXPECT_NEAR(found.value, best, 1e-9);
      ASSERT_EQ(found.plan.size(), 3U);
    }
    (void)Played(s.position, s.tray, found.plan);
  }
}

TEST(MoveFinder, AnyBudgetGivesAPlayableMoveAndTwinPiecesEachGoOnce) {
  const MoveFinder finder(Draw(), PlainWeights());
  // Even a budget of one node or one microsecond has to give a legal first move, as the game
  // cannot go on without one.
  const SearchBudget budgets[] = {{.nodes = 1}, {.nodes = 40}, {.nodes = 3000}, {.time = std::chrono::microseconds(1)}};
  for (const Scene& s : SeededScenes(8, 35, 11)) {
    for (const SearchBudget& budget : budgets) {
      const FinderResult found = finder.Find(s.position, s.tray, budget);
      ASSERT_FALSE(found.plan.empty());
      EXPECT_TRUE(Fits(s.position, *s.tray[static_cast<std::size_t>(found.plan[0].slot)], found.plan[0].anchor));
      // The last budget limits time alone, so there is no node count to hold the result to.
      if (budget.nodes > 0) {
        EXPECT_LE(found.nodes, budget.nodes);
      }
    }
  }
  // Slots 0 and 2 point at the very same shape. A search that treats the two as one must still
  // name each slot once.
  const std::array<const PieceShape*, 3> twins{&kTriangleUp, &kPairRow, &kTriangleUp};
  const FinderResult found = finder.Find(Position{}, twins, {.nodes = 20000});
  ASSERT_EQ(found.plan.size(), 3U);
  std::vector<int> slots;
  for (const PlannedMove& m : found.plan) slots.push_back(m.slot);
  // The plan may play the slots in any order, so they are sorted before the comparison.
  std::sort(slots.begin(), slots.end());
  EXPECT_EQ(slots, (std::vector<int>{0, 1, 2}));
  (void)Played(Position{}, twins, found.plan);
}

TEST(MoveFinder, AnEmptyTrayOrAFullBoardGivesNoPlan) {
  const MoveFinder finder(Draw(), PlainWeights());
  // The braces make all three pointers null, which is how an empty slot is written.
  EXPECT_TRUE(finder.Find(Position{}, std::array<const PieceShape*, 3>{}, {}).plan.empty());
  Position full;
  full.filled = geometry::kAllCells;
  const std::array<const PieceShape*, 3> tray{&kDot, &kDot, &kDot};
  EXPECT_TRUE(finder.Find(full, tray, {}).plan.empty());
}

}  // namespace
}  // namespace rules
