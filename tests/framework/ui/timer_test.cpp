/*
 * Runs timers on a stepped clock and checks the label, the bar, the colours and the end action
 * over time. Make builds a timer with its bar and label and adds it to the scene, and its end
 * action writes the frame number into ends. RunToEnd uses that vector as its stop signal and
 * records what was visible after each frame, and the two static helpers search that record. Other
 * tests step 0.1 s frames by hand to reach a known point of the run.
 */
#include "framework/ui/timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../framework_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace zarnith {
namespace {

using testing::FrameworkTest;

// What the timer shows after one frame.
struct Shown {
  int frame;
  std::string label;
  float fill;
};

class TimerTest : public FrameworkTest {
 protected:
  // Designated initialisers must follow the order of these members, so moving one can break the
  // calls to Make.
  struct Options {
    float maxValue = 10.f;
    bool reverse = false;
    bool startOnAwake = true;
    bool autoRestart = false;
    TimerType type = TimerType::Timer;
  };

  Timer* Make(const Options& options) {
    auto root = std::make_unique<engine::GameObject>("TimerRoot", true);
    bar = root->CreateChild("Bar")->AddComponent<engine::Image>();
    label = root->CreateChild("Label")->AddComponent<engine::Text>();
    auto* timer = root->AddComponent<Timer>();
    timer->progressBar = bar;
    timer->label = label;
    timer->maxValue = options.maxValue;
    timer->reverse = options.reverse;
    timer->startOnAwake = options.startOnAwake;
    timer->autoRestart = options.autoRestart;
    timer->type = options.type;
    timer->startsColor = engine::Color{0.f, 1.f, 0.f, 1.f};
    timer->endsColor = engine::Color{1.f, 0.f, 0.f, 1.f};
    timer->onEnd = [this] { ends.push_back(Frame()); };
    // The timer wakes here, which is why all fields are set beforehand. The label and the bar
    // already show their starting values when Make returns.
    engine.scene().AddRoot(std::move(root));
    return timer;
  }

  /// Steps 1/60 s frames until the timer ended (or a limit), recording what it shows.
  std::vector<Shown> RunToEnd(int limit = 2000) {
    std::vector<Shown> shown;
    // Nothing is recorded if a timer has already ended. The last entry is the end frame itself,
    // and the limit of 2000 frames is about 33 s, well above the ten second default.
    for (int i = 0; i < limit && ends.empty(); ++i) {
      engine.Step(1.0 / 60.0);
      shown.push_back({Frame(), label->text, bar->fillAmount});
    }
    return shown;
  }

  /// The labels in the order they first appeared.
  static std::vector<std::string> DistinctLabels(const std::vector<Shown>& shown) {
    std::vector<std::string> labels;
    for (const Shown& s : shown) {
      // Compares with the last label only, so a label that came back later would be listed twice
      // and fail the comparison.
      if (labels.empty() || labels.back() != s.label) labels.push_back(s.label);
    }
    return labels;
  }

  /// The first frame on which the bar stood at `fill`.
  static int FirstFrameAt(const std::vector<Shown>& shown, float fill) {
    for (const Shown& s : shown) {
      // Exact comparison is enough because the callers look for the end values 0 and 1, which the
      // bar reaches exactly.
      if (s.fill == fill) return s.frame;
    }
    return -1;
  }

  engine::Image* bar = nullptr;
  engine::Text* label = nullptr;
  std::vector<int> ends;
};

TEST_F(TimerTest, CountsWholeSecondsUpAndEndsOneFrameAfterTheBarIsFull) {
  Make({});
  EXPECT_EQ(label->text, "0");
  EXPECT_EQ(bar->type, engine::Image::Type::Filled);
  const std::vector<Shown> shown = RunToEnd();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(DistinctLabels(shown), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  const int full = FirstFrameAt(shown, 1.f);
  ASSERT_GT(full, 0);
  // The bar fills in one frame and the end action runs in the next.
  EXPECT_EQ(ends[0], full + 1);
  // The label reads 10 only on the last advancing frame.
  EXPECT_EQ(shown[shown.size() - 2].label, "10");
  // The last entry is the end frame and the one before it the full frame, so this is the last
  // frame before the bar was full.
  EXPECT_EQ(shown[shown.size() - 3].label, "9");
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i].fill, shown[i - 1].fill);
  // Ended: nothing moves any more.
  Frames(10);
  EXPECT_EQ(ends.size(), 1u);
  EXPECT_EQ(bar->fillAmount, 1.f);
}

TEST_F(TimerTest, ReversedCountsDownFromTheLengthAndEmptiesTheBar) {
  Make({.reverse = true});
  EXPECT_EQ(label->text, "10");
  EXPECT_EQ(bar->fillAmount, 1.f);
  const std::vector<Shown> shown = RunToEnd();
  ASSERT_EQ(ends.size(), 1u);
  // The starting 10 is missing because recording begins after the first step: 9.98 s are left by
  // then, and the fraction is cut off to 9.
  EXPECT_EQ(DistinctLabels(shown), (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
  EXPECT_EQ(ends[0], FirstFrameAt(shown, 0.f) + 1);
}

TEST_F(TimerTest, ProgressBarLabelRisesInPercentToAHundredOrJustAbove) {
  Make({.maxValue = 2.f, .type = TimerType::ProgressBar});
  const std::vector<Shown> shown = RunToEnd();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(shown.front().label, "0%");
  int previous = -1;
  for (const Shown& s : shown) {
    ASSERT_EQ(s.label.back(), '%');
    // The conversion stops at the percent sign, so "37%" gives 37.
    const int percent = std::stoi(s.label);
    EXPECT_GE(percent, previous);
    previous = percent;
  }
  EXPECT_GE(previous, 100);
  // One frame is 1/120 of the two second run, about 0.83 percent, so a last step past the full
  // length stays below 101.
  EXPECT_LE(previous, 101);
}

TEST_F(TimerTest, AFractionalLengthShowsInShortestDecimalForm) {
  EXPECT_EQ(Timer::ShortestDecimal(30.f), "30");
  EXPECT_EQ(Timer::ShortestDecimal(2.5f), "2.5");
  Timer* timer = Make({.maxValue = 2.5f, .reverse = true, .startOnAwake = false});
  EXPECT_EQ(label->text, "2.5");
  // Overwrites the label so that the next check can only pass if ResetTimer writes it again.
  label->text = "x";
  timer->ResetTimer();
  EXPECT_EQ(label->text, "2.5");
  EXPECT_EQ(timer->RemainingTime(), 2.5f);
}

TEST_F(TimerTest, PausedRunStandsStillAndResumesWhereItStood) {
  Timer* timer = Make({});
  Frames(30, 0.1);  // 3 s
  const std::string labelBefore = label->text;
  const float fillBefore = bar->fillAmount;
  EXPECT_EQ(labelBefore, "3");
  timer->PauseTimer();
  EXPECT_EQ(timer->Rate(), 0.f);
  Frames(50, 0.1);
  EXPECT_EQ(label->text, labelBefore);
  EXPECT_EQ(bar->fillAmount, fillBefore);
  timer->ResumeTimer();
  // The rate is the share of the run covered per second, 1 / 10 here, and 0 while paused.
  EXPECT_FLOAT_EQ(timer->Rate(), 0.1f);
  // Brings the run from 3 s to 4.5 s. Had the five paused seconds counted, the label would be past
  // 4.
  Frames(15, 0.1);
  EXPECT_EQ(label->text, "4");
  EXPECT_TRUE(ends.empty());
}

TEST_F(TimerTest, StoppedHostTimeHoldsTheRun) {
  Make({});
  Frames(20, 0.1);
  const float fill = bar->fillAmount;
  engine::Time::timeScale = 0.f;
  // These frames add up to 20 s, twice the length of the timer, so only the zero time scale can
  // hold it.
  Frames(200, 0.1);
  EXPECT_EQ(bar->fillAmount, fill);
  EXPECT_TRUE(ends.empty());
}

TEST_F(TimerTest, AutoRestartWithoutStartOnAwakeEndsOnce) {
  Timer* timer = Make({.maxValue = 1.f, .startOnAwake = false, .autoRestart = true});
  timer->StartTimer();
  // Four seconds would fit several runs of one second, yet there is a single end: autoRestart has
  // no effect here without startOnAwake.
  Frames(40, 0.1);
  EXPECT_EQ(ends.size(), 1u);
  EXPECT_EQ(bar->fillAmount, 1.f);
}

TEST_F(TimerTest, AutoRestartWithStartOnAwakeRunsAgainAfterTheEndAction) {
  Make({.maxValue = 1.f, .autoRestart = true});
  Frames(12, 0.1);  // ten advancing steps, then the end on the frame after
  ASSERT_EQ(ends.size(), 1u);
  // The new run started inside the end frame and has stepped once since.
  EXPECT_LT(bar->fillAmount, 0.5f);
  // The second run needs nine more steps and its end frame, so eleven frames leave one to spare
  // and are far too few for a third end.
  Frames(11, 0.1);
  EXPECT_EQ(ends.size(), 2u);
}

TEST_F(TimerTest, ColoursTheBarWithTheStartColourThenTheEndColourFromThreeQuarters) {
  Timer* timer = Make({.maxValue = 1.f, .startOnAwake = false});
  timer->StartTimer();
  EXPECT_EQ(bar->color, timer->startsColor);
  Frames(7, 0.1);  // 0.7 of the run
  EXPECT_EQ(bar->color, timer->startsColor);
  // The step from 0.7 to 0.8 crosses three quarters, where the colour changes at once instead of
  // blending.
  Frames(1, 0.1);
  EXPECT_EQ(bar->color, timer->endsColor);
}

TEST_F(TimerTest, ChangeColorWithNoAuthoredColoursMakesTheBarTransparentBlack) {
  // Built by hand because Make always sets both colours, and this case needs them left at their
  // defaults.
  auto root = std::make_unique<engine::GameObject>("Plain", true);
  bar = root->AddComponent<engine::Image>();
  auto* timer = root->AddComponent<Timer>();
  timer->progressBar = bar;
  timer->maxValue = 5.f;
  engine.scene().AddRoot(std::move(root));
  // Waking does not touch the colour; StartTimer is what writes the start colour to the bar.
  EXPECT_EQ(bar->color, engine::Color::white());
  timer->StartTimer();
  EXPECT_EQ(bar->color, engine::Color::clear());
}

TEST_F(TimerTest, StopKeepsTheLastStateAndSkipsTheEndAction) {
  Timer* timer = Make({.maxValue = 1.f});
  Frames(5, 0.1);
  timer->StopTimer();
  const float fill = bar->fillAmount;
  // Two more seconds would be enough to finish the one second run if it were still going.
  Frames(20, 0.1);
  EXPECT_EQ(bar->fillAmount, fill);
  EXPECT_TRUE(ends.empty());
  timer->RestartTimer();
  EXPECT_EQ(label->text, "0");
  // Ten steps, the end frame and one to spare. The end action survives the stop and fires once for
  // the new run.
  Frames(12, 0.1);
  EXPECT_EQ(ends.size(), 1u);
}

TEST_F(TimerTest, NewTimerMakesAnUnstartedTimerObjectWithTheGivenParts) {
  auto* barObject = engine.scene().CreateRoot("Bar", true);
  auto* progress = barObject->AddComponent<engine::Image>();
  auto* text = engine.scene().CreateRoot("Label", true)->AddComponent<engine::Text>();
  text->text = "untouched";
  int called = 0;
  Timer* timer = Timer::NewTimer(
      progress, 1.f, text, [&] { ++called; }, false);
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->gameObject()->name, "Timer");
  EXPECT_EQ(timer->progressBar.get(), progress);
  EXPECT_EQ(timer->label.get(), text);
  // The parts were given after the timer woke, so its creation left them as they were.
  EXPECT_EQ(progress->type, engine::Image::Type::Simple);
  EXPECT_EQ(text->text, "untouched");
  // Twice the length of the timer passes without a call, which shows that it waits for StartTimer.
  Frames(20, 0.1);
  EXPECT_EQ(called, 0);
  timer->StartTimer();
  Frames(12, 0.1);
  EXPECT_EQ(called, 1);

  // The short form takes neither a label nor an end action, so the first stays null and the second
  // empty.
  Timer* bare = Timer::NewTimer(progress, 3.f, true);
  EXPECT_EQ(bare->label.get(), nullptr);
  EXPECT_FALSE(static_cast<bool>(bare->onEnd));
  EXPECT_TRUE(bare->reverse);
}

}  // namespace
}  // namespace zarnith
