#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "game/common/localized_text.h"
#include "session_harness.h"

namespace app::testing {
namespace {

const engine::Color kGreen = engine::Color::FromBytes(60, 156, 15);
const engine::Color kRed = engine::Color::FromBytes(218, 46, 46);

class TimerScenario : public SessionHarness {
 protected:
  [[nodiscard]] float Width() const { return controller().Timer->transform().sizeDelta.x; }
  [[nodiscard]] engine::Color BarColour() const { return controller().BarImage->color; }
};

TEST_F(TimerScenario, TheBarStartsFullAndGreenAndTurnsRedAt150) {
  Launch("timer");
  engine().Step();
  EXPECT_TRUE(controller().Timer->parent()->activeInHierarchy());
  EXPECT_NEAR(Width(), 555.f, 1.f);
  EXPECT_TRUE(engine::ColorsEqual(BarColour(), kGreen));
  float previous = Width();
  while (Width() > 150.f) {
    previous = Width();
    engine().Step();
    if (Width() > 150.f) {
      ASSERT_TRUE(engine::ColorsEqual(BarColour(), kGreen)) << Width();
    }
  }
  EXPECT_GT(previous, 150.f);
  EXPECT_TRUE(engine::ColorsEqual(BarColour(), kRed)) << "red from the first width of 150 or less: " << Width();
}

TEST_F(TimerScenario, PlacingAndClearingAddNoTime) {
  LaunchAndSettle("timer");
  for (int c = 5; c <= 7; ++c) Fill(0, c);
  PlaceDot(0, 4);
  PlaceDot(0, 8);  // the row clears
  engine().Advance(1.0);
  ASSERT_TRUE(FilledCells().empty());
  // The countdown started with the game, in the first frame (once the main screen had
  // started under it), and follows its curve.
  const double expected = 555.0 * std::exp2(-10.0 * (engine::Time::preciseTime - 1.0 / 60.0) / 120.0);
  EXPECT_NEAR(Width(), expected, 0.05);
}

TEST_F(TimerScenario, TheQuitToHomeDialogFreezesTheBarAndClosingItRunsOn) {
  LaunchAndSettle("timer");
  engine().Advance(4.0);
  // What the quit-to-home dialog does as it shows, and as it hides again.
  controller().TogglePauseGame(true);
  const float frozen = Width();
  const int seconds = controller().TimerValue;
  engine().Advance(30.0);
  EXPECT_FLOAT_EQ(Width(), frozen);
  EXPECT_EQ(controller().TimerValue, seconds);
  controller().TogglePauseGame(false);
  engine().Step();
  EXPECT_LT(Width(), frozen);
  EXPECT_GT(Width(), frozen - 1.f) << "from the same width";
}

TEST_F(TimerScenario, TheEmptyBarEndsTheGameOnTimeAndNoCountdownRunsAfterwards) {
  LaunchAndSettle("timer");
  engine().Advance(118.5);  // 119.5 s
  EXPECT_TRUE(controller().IsGameInPlay());
  EXPECT_FALSE(GameOverShown());
  engine().Advance(4.0);  // past 120 s and the presentation
  EXPECT_FLOAT_EQ(Width(), 555.f) << "the game-over screen set the full time for the next game";
  ASSERT_TRUE(GameOverShown());
  EXPECT_EQ(game::GameOver::instance->txtGameOverReason->text, game::LocalizedText("TipsTimeOut"));
  EXPECT_FALSE(controller().IsGameInPlay());
  // The screen stays up; nothing runs out behind it.
  engine().Advance(130.0);
  EXPECT_FLOAT_EQ(Width(), 555.f);
  EXPECT_EQ(controller().TimerValue, 120);
}

}  // namespace
}  // namespace app::testing
