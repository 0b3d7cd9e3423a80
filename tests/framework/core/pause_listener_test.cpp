/*
 * Checks pausing through buttons, either one that toggles or a pair where one pauses and the other
 * resumes. A press changes the paused state and the time scale and runs the matching action, which
 * writes to calls so that the order can be read. Schedules are then tried under a stopped time
 * scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../framework_fixture.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "framework/core/zarnith.h"

namespace zarnith {
namespace {

using testing::FrameworkTest;

class PauseListenerTest : public FrameworkTest {
 protected:
  engine::Button* pauseBtn = engine.scene().CreateRoot("Pause", true)->AddComponent<engine::Button>();
  engine::Button* resumeBtn = engine.scene().CreateRoot("Resume", true)->AddComponent<engine::Button>();
  std::vector<std::string> calls;
};

TEST_F(PauseListenerTest, OneButtonTogglesPauseAndTwoClicksLeaveItRunning) {
  Zarnith::AddPauseListener(
      *pauseBtn, [&] { calls.push_back("in"); }, [&] { calls.push_back("out"); });
  pauseBtn->Press();
  EXPECT_TRUE(Zarnith::IsPaused());
  EXPECT_EQ(engine::Time::timeScale, 0.f);
  EXPECT_TRUE(Zarnith::IsOnPause());
  pauseBtn->Press();
  EXPECT_FALSE(Zarnith::IsPaused());
  EXPECT_EQ(engine::Time::timeScale, 1.f);
  EXPECT_FALSE(Zarnith::IsOnPause());
  EXPECT_EQ(calls, (std::vector<std::string>{"in", "out"}));
}

TEST_F(PauseListenerTest, TwoButtonsPauseHideAndResumeShow) {
  Zarnith::AddPauseListener(
      *pauseBtn, *resumeBtn, [&] { calls.push_back("in"); }, [&] { calls.push_back("out"); });
  pauseBtn->Press();
  EXPECT_TRUE(Zarnith::IsOnPause());
  // The pause button's own object goes inactive, so the press on the resume button has to bring it
  // back.
  EXPECT_FALSE(pauseBtn->gameObject()->activeSelf());
  resumeBtn->Press();
  EXPECT_FALSE(Zarnith::IsOnPause());
  EXPECT_TRUE(pauseBtn->gameObject()->activeSelf());
  EXPECT_EQ(calls, (std::vector<std::string>{"in", "out"}));
}

TEST_F(PauseListenerTest, PausedTimeHoldsScaledSchedulesButNotRealTimeOnes) {
  Zarnith::AddPauseListener(
      *pauseBtn, [] {}, [] {});
  bool scaled = false;
  bool real = false;
  pauseBtn->Press();
  Zarnith::After(0.2f, [&] { scaled = true; });
  Zarnith::AfterRealTime(0.2f, [&] { real = true; });
  // Five frames are 0.5 s of real time, past the 0.2 s delay, while scaled time gains nothing.
  Frames(5);
  EXPECT_FALSE(scaled);
  EXPECT_TRUE(real);
  pauseBtn->Press();
  // Three frames of running time cover the whole 0.2 s still owed: the pause held the schedule and
  // did not drop it.
  Frames(3);
  EXPECT_TRUE(scaled);
}

TEST_F(PauseListenerTest, BothActionsAreRequired) {
  EXPECT_THROW(Zarnith::AddPauseListener(*pauseBtn, nullptr, [] {}), std::invalid_argument);
  EXPECT_THROW(Zarnith::AddPauseListener(
                   *pauseBtn, *resumeBtn, [] {}, nullptr),
               std::invalid_argument);
}

}  // namespace
}  // namespace zarnith
