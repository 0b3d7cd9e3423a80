#include "engine/render/changed_regions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::testing {
namespace {

CallPrint Call(std::uint64_t key, PixelBox box, bool clipExact = true) {
  CallPrint p;
  p.sends = p.key = key;
  p.box = box;
  p.clipExact = clipExact;
  return p;
}

// Every pixel of `box` lies in one of `boxes`.
bool Covered(const PixelBox& box, const std::vector<PixelBox>& boxes) {
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      bool in = false;
      for (const PixelBox& b : boxes) in = in || (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1);
      if (!in) return false;
    }
  }
  return true;
}

long long Area(const std::vector<PixelBox>& boxes) {
  long long area = 0;
  for (const PixelBox& b : boxes) area += b.area();
  return area;
}

struct Case {
  std::string name;
  std::vector<CallPrint> shown, now;
  // Boxes that must be redrawn, and boxes that must be left as they are.
  std::vector<PixelBox> redrawn, kept;
  // The most boxes, and the most pixels, the redraw may take.
  std::size_t mostBoxes;
  long long mostArea;
};

class ChangedRegionsTest : public ::testing::TestWithParam<Case> {};

TEST_P(ChangedRegionsTest, RedrawsWhatChangedAndLeavesTheRest) {
  const Case& c = GetParam();
  ChangedRegions regions;
  std::vector<PixelBox> out;
  regions.Find(c.shown, c.now, out);
  for (const PixelBox& box : c.redrawn) {
    EXPECT_TRUE(Covered(box, out)) << "not redrawn: " << box.x0 << "," << box.y0 << " " << box.x1 << "," << box.y1;
  }
  for (const PixelBox& box : c.kept) {
    for (const PixelBox& b : out) EXPECT_FALSE(b.Meets(box)) << "redrawn needlessly: " << box.x0 << "," << box.y0;
  }
  EXPECT_LE(out.size(), c.mostBoxes);
  EXPECT_LE(Area(out), c.mostArea);
  // The same scratch serves the next frame: a second run gives the same boxes.
  std::vector<PixelBox> again;
  regions.Find(c.shown, c.now, again);
  EXPECT_EQ(again, out);
}

const PixelBox kBack{0, 0, 1000, 1000};
const PixelBox kA{10, 10, 20, 20}, kB{900, 900, 910, 910}, kC{500, 10, 510, 20};
const PixelBox kPanel{0, 600, 1000, 800};

INSTANTIATE_TEST_SUITE_P(
    Frames, ChangedRegionsTest,
    ::testing::Values(
        Case{"NothingChanged", {Call(1, kBack), Call(2, kA)}, {Call(1, kBack), Call(2, kA)}, {}, {kA, kB}, 0, 0},
        // Two small changes far apart stay two small boxes, not one over the whole picture.
        Case{"TwoFarChanges",
             {Call(1, kBack), Call(2, kA), Call(3, kC), Call(4, kB)},
             {Call(1, kBack), Call(5, kA), Call(3, kC), Call(6, kB)},
             {kA, kB},
             {kC},
             2,
             200},
        // A call gone from the middle: the calls after it are the same calls, not changed.
        Case{"CallRemovedFromTheMiddle",
             {Call(1, kBack), Call(2, kA), Call(3, kC), Call(4, kB)},
             {Call(1, kBack), Call(3, kC), Call(4, kB)},
             {kA},
             {kC, kB},
             1,
             100},
        // A call added and another moved (a key covers the box, so it is another key): the
        // moved one's old and new places are redrawn.
        Case{"CallAddedAndMoved",
             {Call(1, kBack), Call(2, kA), Call(4, kB)},
             {Call(1, kBack), Call(7, kC), Call(8, {12, 10, 22, 20}), Call(4, kB)},
             {kA, kC, {12, 10, 22, 20}},
             {kB},
             2,
             300},
        // Two calls that swap places draw in another order: one of them counts as changed.
        Case{"TwoCallsSwapped",
             {Call(1, kBack), Call(2, kA), Call(3, kC)},
             {Call(1, kBack), Call(3, kC), Call(2, kA)},
             {},
             {kB},
             1,
             100},
        // A half-clear picture drawn twice over itself is darker than once: the second
        // draw gone from the same place is a change there, though its key stays.
        Case{"APictureDrawnTwiceNowOnce",
             {Call(1, kBack), Call(2, kA), Call(2, kA), Call(4, kB)},
             {Call(1, kBack), Call(2, kA), Call(4, kB)},
             {kA},
             {kB},
             1,
             100},
        // Near changes are joined: one box costs less than many.
        Case{"NearChangesJoined",
             {Call(1, kBack)},
             {Call(1, kBack), Call(2, {10, 10, 14, 14}), Call(3, {16, 10, 20, 14}), Call(4, {10, 16, 14, 20})},
             {{10, 10, 20, 20}},
             {kB},
             1,
             100},
        // A box that cuts a call that is not exact under a clip takes the whole call in.
        Case{"CutCallTakenWhole",
             {Call(1, kBack), Call(2, kPanel, false), Call(3, {100, 650, 110, 660})},
             {Call(1, kBack), Call(2, kPanel, false), Call(4, {200, 650, 210, 660})},
             {kPanel},
             {kA},
             1,
             kPanel.area()},
        // An exact call is only redrawn where the box meets it.
        Case{"ExactCallCutByTheBox",
             {Call(1, kBack), Call(2, kPanel), Call(3, {100, 650, 110, 660})},
             {Call(1, kBack), Call(2, kPanel), Call(4, {100, 650, 110, 660})},
             {{100, 650, 110, 660}},
             {{0, 600, 50, 800}},
             1,
             100},
        // A changed call under an unchanged inexact one grows the box over it, whatever the
        // order the box and the call were found in.
        Case{"GrowthReachesAChainOfCalls",
             {Call(1, kBack), Call(2, {0, 0, 30, 30}, false), Call(3, {25, 0, 60, 30}, false), Call(8, kA)},
             {Call(1, kBack), Call(2, {0, 0, 30, 30}, false), Call(3, {25, 0, 60, 30}, false), Call(9, kA)},
             {{0, 0, 60, 30}},
             {kB},
             1,
             60 * 30}),
    [](const auto& info) { return info.param.name; });

// Past the most boxes, the changes are taken in one box around them all.
TEST(ChangedRegionsManyTest, ManyScatteredChangesBecomeOneBox) {
  std::vector<CallPrint> shown{Call(1, kBack)}, now{Call(1, kBack)};
  // 60 dots, no two near enough in either direction to be worth one box.
  constexpr int kDots = 60, kApart = 45;
  for (int i = 0; i < kDots; ++i) {
    const int x = i * kApart, y = (i * 7 % kDots) * kApart;
    now.push_back(Call(100 + static_cast<std::uint64_t>(i), {x, y, x + 2, y + 2}));
  }
  static_assert(kDots > ChangedRegions::kMostBoxes);
  ChangedRegions regions;
  std::vector<PixelBox> out;
  regions.Find(shown, now, out);
  ASSERT_EQ(out.size(), 1u);
  const int far = (kDots - 1) * kApart + 2;
  EXPECT_EQ(out[0], (PixelBox{0, 0, far, far}));
  // Fewer dots, as far apart, stay one box each.
  now.resize(1 + ChangedRegions::kMostBoxes);
  regions.Find(shown, now, out);
  EXPECT_EQ(out.size(), ChangedRegions::kMostBoxes);
}

}  // namespace
}  // namespace engine::testing
