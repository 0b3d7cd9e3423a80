/*
 * Pins the width at which the countdown bar changes colour by handing chosen widths straight to
 * `BarProgress` in a settled timer game, then reading back the bar's size and colour.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "session_harness.h"

namespace app::testing {
namespace {

const engine::Color kGreen = engine::Color::FromBytes(60, 156, 15);
const engine::Color kRed = engine::Color::FromBytes(218, 46, 46);

class TimerBarColourScenario : public SessionHarness {};

TEST_F(TimerBarColourScenario, TheBarIsRedFromAWidthOf150Down) {
  LaunchAndSettle("timer");
  struct Case {
    float width;
    bool red;
  };
  // `nextafter` yields the float neighbours of 150: the next one up must still be green, while 150
  // itself is red.
  const Case cases[] = {{555.f, false},
                        {151.f, false},
                        {std::nextafter(150.f, 555.f), false},
                        {150.f, true},
                        {std::nextafter(150.f, 0.f), true},
                        {1.f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // The countdown's own step, as the running bar calls it.
    controller().BarProgress(c.width);
    EXPECT_FLOAT_EQ(controller().Timer->transform().sizeDelta.x, c.width);
    EXPECT_TRUE(engine::ColorsEqual(controller().BarImage->color, c.red ? kRed : kGreen));
  }
}

}  // namespace
}  // namespace app::testing
