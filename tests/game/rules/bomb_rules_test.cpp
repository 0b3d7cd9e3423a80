/*
 * Steps bombs on hand-built positions and compares what the outcome reports with what is left in
 * the position. StepBombs passes one outcome through both calls under test: the countdown fills it
 * in, and the placing adds to it. Cells and countdowns come from a seeded random source, so the
 * placing test checks ranges and not exact draws.
 */
#include "rules/bomb_rules.h"

#include <gtest/gtest.h>

namespace rules {
namespace {

// The bomb step as a game runs it: the countdown, then new bombs unless one went off.
BombStepOutcome StepBombs(Position& position, RandomSource& random) {
  BombStepOutcome outcome;
  CountDownBombs(position, outcome);
  // wentOff holds the cell of the bomb that went off. Cell 0 is a real cell, so only a negative
  // value means none.
  if (outcome.wentOff < 0) PlaceDueBombs(position, random, outcome);
  return outcome;
}

TEST(BombsDue, OneEveryFifthPlacementMoreLaterNeverPastTen) {
  struct Case {
    std::int32_t moves;
    std::size_t onBoard;
    std::size_t due;
  };
  // Zero placements count as a multiple of five. At 105 three are due, but with 8 on the board
  // only 10 - 8 = 2 may be added.
  const Case cases[] = {{4, 0, 0},   {5, 0, 1},   {6, 0, 0},   {50, 3, 1},   {55, 3, 2},  {100, 0, 2},
                        {105, 0, 3}, {105, 8, 2}, {105, 9, 1}, {105, 10, 0}, {10, 10, 0}, {0, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.moves << " moves, " << c.onBoard << " bombs");
    EXPECT_EQ(BombsDue(c.moves, c.onBoard), c.due);
  }
}

TEST(StepBombs, PlacesOnFilledCellsWithoutBombsWithCountdownsSixToNine) {
  RandomSource random(5);
  for (int round = 0; round < 50; ++round) {
    Position p;
    p.filled = geometry::Bit(3) | geometry::Bit(10) | geometry::Bit(40);
    p.bombs = {{10, 9}};
    p.moves = 105;
    const BombStepOutcome outcome = StepBombs(p, random);
    EXPECT_EQ(outcome.wentOff, -1);
    ASSERT_EQ(outcome.stepped.size(), 1u);
    EXPECT_EQ(outcome.stepped[0].counter, 8);
    // Three are due but only two cells can take one.
    ASSERT_EQ(outcome.placed.size(), 2u);
    for (const Bomb& bomb : outcome.placed) {
      EXPECT_TRUE(bomb.cell == 3 || bomb.cell == 40) << bomb.cell;
      EXPECT_GE(bomb.counter, 6);
      EXPECT_LE(bomb.counter, 9);
    }
    EXPECT_NE(outcome.placed[0].cell, outcome.placed[1].cell);
    EXPECT_EQ(p.bombs.size(), 3u);
  }
}

TEST(StepBombs, ACountdownReachingZeroEndsTheGameAndStopsTheWalk) {
  RandomSource random(1);
  Position p;
  p.filled = geometry::Bit(1) | geometry::Bit(2) | geometry::Bit(3) | geometry::Bit(4);
  p.bombs = {{1, 3}, {2, 1}, {3, 6}};
  // Ten is a multiple of five, so a bomb would fall due; the empty placed list below shows that
  // going off stops that.
  p.moves = 10;
  const BombStepOutcome outcome = StepBombs(p, random);
  EXPECT_EQ(outcome.wentOff, 2);
  ASSERT_EQ(outcome.stepped.size(), 2u);
  EXPECT_EQ(outcome.stepped[0], (Bomb{1, 2}));
  EXPECT_EQ(outcome.stepped[1], (Bomb{2, 0}));
  EXPECT_TRUE(outcome.placed.empty());
  // The bomb on cell 3 is removed too, though the walk stopped before stepping it.
  EXPECT_TRUE(p.bombs.empty());
  EXPECT_EQ(p.filled & geometry::Bit(2), geometry::Bit(2));
}

TEST(StepBombs, AStoredCountdownAtOrBelowZeroGoesOffAtTheNextStep) {
  // One step takes these to 0, -1 and -4, so a check for exactly zero would miss the last two.
  for (std::int32_t stored : {1, 0, -3}) {
    SCOPED_TRACE(stored);
    RandomSource random(1);
    Position p;
    p.filled = geometry::Bit(7);
    p.bombs = {{7, stored}};
    p.moves = 3;
    EXPECT_EQ(StepBombs(p, random).wentOff, 7);
    EXPECT_TRUE(HasGoneOff(stored - 1));
  }
  EXPECT_FALSE(HasGoneOff(1));
}

}  // namespace
}  // namespace rules
