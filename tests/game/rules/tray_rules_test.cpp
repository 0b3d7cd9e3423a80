/*
 * Covers when the three tray slots are refilled and how pieces and colours are drawn. RefillFor
 * decides from the occupied slots and the mode; the drawing functions take their chance from the
 * RandomSource passed in, so equal seeds and equal calls give equal results.
 */
#include "rules/tray_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace rules {
namespace {

TEST(RefillFor, FollowsTheModeAndTheEmptySlots) {
  struct Case {
    std::array<bool, 3> occupied;
    RefillMode mode;
    Refill refill;
  };
  // With AddNewOnAnyUse, exactly one gap closes up and deals a piece, while two gaps give None.
  const Case cases[] = {
      {{false, false, false}, RefillMode::AddNewOnAllEmpty, Refill::DealAll},
      {{true, false, false}, RefillMode::AddNewOnAllEmpty, Refill::None},
      {{true, true, false}, RefillMode::AddNewOnAllEmpty, Refill::None},
      {{false, false, false}, RefillMode::AddNewOnAnyUse, Refill::DealAll},
      {{false, true, true}, RefillMode::AddNewOnAnyUse, Refill::CloseUpAndDealLast},
      {{true, false, true}, RefillMode::AddNewOnAnyUse, Refill::CloseUpAndDealLast},
      {{true, false, false}, RefillMode::AddNewOnAnyUse, Refill::None},
      {{true, true, true}, RefillMode::AddNewOnAnyUse, Refill::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.occupied[0] << c.occupied[1] << c.occupied[2] << int(c.mode));
    EXPECT_EQ(RefillFor(c.occupied, c.mode), c.refill);
  }
}

TEST(DrawPool, HoldsEachTemplateByItsWeightAndOneSeedDrawsOneSequence) {
  // An index stands in the pool as often as its weight, ten entries in all here, so template 1
  // with weight 0 can never be drawn.
  const std::vector<int> weights{6, 0, 3, 1};
  RandomSource a(42), b(42);
  std::vector<std::int32_t> pool = MakeDrawPool(weights, a);
  EXPECT_EQ(pool, MakeDrawPool(weights, b));
  std::map<std::int32_t, int> count;
  for (std::int32_t i : pool) ++count[i];
  EXPECT_EQ(count, (std::map<std::int32_t, int>{{0, 6}, {2, 3}, {3, 1}}));
  // Both sources must get the same calls in the same order, or their sequences part.
  for (int n = 0; n < 20; ++n) {
    const std::int32_t drawn = DrawTemplate(pool, a);
    EXPECT_EQ(drawn, DrawTemplate(pool, b));
    EXPECT_NE(drawn, 1);
    const std::int32_t colour = DrawColour(7, a);
    EXPECT_EQ(colour, DrawColour(7, b));
    EXPECT_GE(colour, 0);
    EXPECT_LT(colour, 7);
  }
  // With nothing to choose from, the result is -1 and not an index.
  EXPECT_EQ(DrawTemplate({}, a), -1);
  EXPECT_EQ(DrawColour(0, a), -1);
}

}  // namespace
}  // namespace rules
