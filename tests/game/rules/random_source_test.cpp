#include "rules/random_source.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace rules {
namespace {

// The first draws of a few seeds, as literals: a build with another compiler or standard
// library must deal the same trays, colours and bombs from the same seed.
TEST(RandomSource, TheFirstDrawsOfASeedAreTheSameOnEveryBuild) {
  struct Case {
    std::uint64_t seed;
    std::array<std::size_t, 6> colours;  // Index(7): a colour of the table
    std::array<std::size_t, 4> cells;    // Index(61): a bomb's cell
    std::array<int, 4> countdowns;       // Between(6, 9)
    std::array<std::size_t, 2> wide;     // Index(1000): a place in a long draw pool
  };
  const Case cases[] = {
      {1, {2, 6, 5, 6, 0, 0}, {18, 60, 8, 14}, {6, 7, 6, 7}, {345, 669}},
      {7, {0, 1, 5, 2, 3, 6}, {44, 27, 59, 18}, {8, 7, 8, 6}, {72, 419}},
      {21, {0, 5, 2, 4, 5, 0}, {1, 58, 12, 42}, {6, 6, 7, 9}, {663, 340}},
      {102, {4, 2, 4, 3, 2, 2}, {44, 31, 35, 10}, {9, 8, 6, 6}, {312, 489}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    RandomSource random(c.seed);
    for (std::size_t expected : c.colours) EXPECT_EQ(random.Index(7), expected);
    for (std::size_t expected : c.cells) EXPECT_EQ(random.Index(61), expected);
    for (int expected : c.countdowns) EXPECT_EQ(random.Between(6, 9), expected);
    for (std::size_t expected : c.wide) EXPECT_EQ(random.Index(1000), expected);
  }
}

TEST(RandomSource, ReseedingStartsTheSequenceOverAndSeedsAreTakenModulo2To32) {
  RandomSource a(21);
  const std::size_t first = a.Index(1000);
  (void)a.Index(1000);
  a.Reseed(21);
  EXPECT_EQ(a.Index(1000), first);
  RandomSource b((std::uint64_t{1} << 32) + 21);
  EXPECT_EQ(b.Index(1000), first);
}

TEST(RandomSource, DrawsStayInTheirRangeAndReachBothEnds) {
  RandomSource random(3);
  std::vector<int> seen(4, 0);
  for (int i = 0; i < 400; ++i) {
    const int n = random.Between(6, 9);
    ASSERT_GE(n, 6);
    ASSERT_LE(n, 9);
    ++seen[static_cast<std::size_t>(n - 6)];
    ASSERT_EQ(random.Index(1), 0u);
  }
  for (int count : seen) EXPECT_GT(count, 50);
  EXPECT_EQ(random.Between(-5, -5), -5);
}

}  // namespace
}  // namespace rules
