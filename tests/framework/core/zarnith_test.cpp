/*
 * Drives the scheduling calls, scene loading, pause query and small helpers of `Zarnith` on an
 * engine that moves only when a test steps it. A test schedules work, advances the clock with
 * `Frames`, 0.1 s a frame unless told otherwise, and then checks what ran and in which frame. Work
 * done inside the scheduling call itself shows up at frame 0, before any step. Many cases change
 * `engine::Time::timeScale` to tell game time from real time. The utility tests use the same
 * fixture for its random seed and its logging.
 */
#include "framework/core/zarnith.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "../framework_fixture.h"
#include "engine/core/time.h"

namespace zarnith {
namespace {

using testing::FrameworkTest;
using testing::LogCapture;

class SchedulingTest : public FrameworkTest {
 protected:
  // Order matters as much as content here: whole vectors are compared, so an extra, missing or
  // late entry fails a test.
  std::vector<std::string> calls;
  Zarnith::Action Mark(const std::string& name) {
    // The name is copied because the lambda runs after the argument is gone, while `this` ties it
    // to the life of the test object. The frame number is read when the lambda runs, not when it
    // is made, so "callback@5" means it ran in frame 5.
    return [this, name] { calls.push_back(name + "@" + std::to_string(engine::Time::frameCount)); };
  }
};

TEST_F(SchedulingTest, ForWithDurationZeroRunsTheCallbackInsideTheCallAndNeverTheAction) {
  Zarnith::For(0.f, Mark("action"), Mark("callback"));
  EXPECT_EQ(calls, (std::vector<std::string>{"callback@0"}));
  // Three more frames would expose an action or a second callback arriving late; the single entry
  // must stay alone.
  Frames(3);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(SchedulingTest, ForRunsTheActionInsideTheCallThenEveryFrameUntilTheDurationHasPassed) {
  Zarnith::For(0.5f, Mark("action"), Mark("callback"));
  EXPECT_EQ(calls, (std::vector<std::string>{"action@0"}));
  // The action runs at 0 and at 0.1 to 0.4 s. Frame 5 reaches 0.5 s, so it gets the callback
  // instead of a sixth action, and the extra sixth frame shows that nothing follows.
  Frames(6);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"action@0", "action@1", "action@2", "action@3", "action@4", "callback@5"}));
}

TEST_F(SchedulingTest, AtSixtyFramesASecondForActsOnEveryFrameBeforeItsDurationIsOver) {
  struct Case {
    float duration;
    // Serves as both the number of actions and the frame of the callback, because the call itself
    // counts as the first action. For 0.05 s, frames 0, 1 and 2 act and frame 3 calls back; 0.11 s
    // is 6.6 frames, so frames 0 to 6 act and frame 7 calls back.
    int actions;
  };
  // Frames come every 1/60 s from the call on; a frame at the very end acts no more.
  const Case cases[] = {{1.f / 60.f, 1}, {0.05f, 3}, {0.1f, 6},  {0.11f, 7},
                        {0.2f, 12},      {0.3f, 18}, {0.5f, 30}, {1.f, 60}};
  for (bool realTime : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << (realTime ? "ForRealTime " : "For ") << c.duration);
      int actions = 0;
      // Stays -1 if the callback never runs, which no expected count can equal.
      int callbackAfter = -1;
      // The frame counter keeps rising from case to case, so each case measures from its own
      // start.
      const int start = Frame();
      auto action = [&] { ++actions; };
      auto callback = [&] { callbackAfter = Frame() - start; };
      realTime ? Zarnith::ForRealTime(c.duration, action, callback) : Zarnith::For(c.duration, action, callback);
      // Three frames past the end catch actions that run on too long. They also let the routine
      // finish before the locals its lambdas refer to leave scope.
      Frames(c.actions + 3, 1.0 / 60.0);
      EXPECT_EQ(actions, c.actions);
      EXPECT_EQ(callbackAfter, c.actions) << "frames after the call";
    }
  }
}

TEST_F(SchedulingTest, ForStandsStillWhileTimeIsStoppedAndForRealTimeGoesOn) {
  int scaled = 0;
  int unscaled = 0;
  bool scaledDone = false;
  bool unscaledDone = false;
  // With the scale at 0 no game time passes, so `For` acts in the call and in all five frames, six
  // times, without finishing. `ForRealTime` acts at 0, 0.1 and 0.2 s and ends at 0.3 s, which
  // makes three.
  engine::Time::timeScale = 0.f;
  Zarnith::For(
      0.3f, [&] { ++scaled; }, [&] { scaledDone = true; });
  Zarnith::ForRealTime(
      0.3f, [&] { ++unscaled; }, [&] { unscaledDone = true; });
  Frames(5);
  EXPECT_FALSE(scaledDone);
  EXPECT_EQ(scaled, 6);
  EXPECT_TRUE(unscaledDone);
  EXPECT_EQ(unscaled, 3);
}

TEST_F(SchedulingTest, AfterWaitsForTimeToRunAgainAndAfterRealTimeDoesNot) {
  engine::Time::timeScale = 0.f;
  Zarnith::After(0.2f, Mark("after"));
  Zarnith::AfterRealTime(0.2f, Mark("real"));
  Frames(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"real@2"}));
  // The four stopped frames count for nothing: the full 0.2 s is still due, so the action comes
  // two frames later, in frame 6.
  engine::Time::timeScale = 1.f;
  Frames(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"real@2", "after@6"}));
}

TEST_F(SchedulingTest, WhileFalseAtTheCallRunsTheCallbackInsideTheCall) {
  Zarnith::While([] { return false; }, Mark("action"), Mark("callback"));
  EXPECT_EQ(calls, (std::vector<std::string>{"callback@0"}));
}

TEST_F(SchedulingTest, WhileRunsTheActionOncePerFixedStep) {
  int steps = 0;
  bool done = false;
  Zarnith::While([&] { return steps < 10; }, [&] { ++steps; }, [&] { done = true; });
  // The first action runs inside the call, before any fixed step. The next frame adds five, giving
  // 6, and the one after needs only four more to reach the limit of 10, so it also brings the
  // callback.
  EXPECT_EQ(steps, 1);
  Frames(1);  // 0.1 s: five fixed steps of 0.02 s
  EXPECT_EQ(steps, 6);
  Frames(1);
  EXPECT_EQ(steps, 10);
  EXPECT_TRUE(done);
}

TEST_F(SchedulingTest, WhenRunsTheActionOnceTheFirstTimeThePredicateHolds) {
  bool ready = false;
  int runs = 0;
  // Both lambdas capture by reference, so setting `ready` later is seen at the next test of the
  // predicate.
  Zarnith::When([&] { return ready; }, [&] { ++runs; });
  Frames(3);
  EXPECT_EQ(runs, 0);
  ready = true;
  Frames(3);
  EXPECT_EQ(runs, 1);
  // A predicate true at the call acts inside the call.
  Zarnith::When([] { return true; }, [&] { ++runs; });
  EXPECT_EQ(runs, 2);
}

TEST_F(SchedulingTest, WhenNeverTrueWaitsUntilTheHostIsClearedAndNeverActs) {
  bool ready = false;
  int tests = 0;
  int runs = 0;
  Zarnith::When(
      [&] {
        ++tests;
        return ready;
      },
      [&] { ++runs; });
  Frames(20);
  EXPECT_EQ(runs, 0);
  // One test inside the call and one in each of the 20 frames.
  EXPECT_EQ(tests, 21);
  Zarnith::Clear();
  // Made true only after the clear: the count staying at 21 shows that the predicate is no longer
  // asked, not merely that it was false.
  ready = true;
  Frames(5);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(tests, 21);
}

TEST_F(SchedulingTest, ClearStopsScheduledRoutinesWithoutTheirCallbacks) {
  Zarnith::For(1.f, Mark("for"), Mark("for-callback"));
  Zarnith::After(0.3f, Mark("after"));
  Frames(1);
  Zarnith::Clear();
  // Drops what `For` had already recorded before the clear, so an empty vector means that nothing
  // ran afterwards. The 15 frames last 1.5 s, past both the 1 s and the 0.3 s deadlines.
  calls.clear();
  Frames(15);
  EXPECT_TRUE(calls.empty());
}

// The coroutine keeps its own copy of `seconds` but only a reference to `calls`, so the vector
// must outlive the routine; the fixture member does.
engine::Routine WaitThenMark(float seconds, std::vector<std::string>& calls) {
  co_await Zarnith::WaitFor(seconds);
  calls.push_back("waited@" + std::to_string(engine::Time::frameCount));
}

TEST_F(SchedulingTest, WaitForWaitsRealTimeInsideAnyRoutineWhateverTheTimeScale) {
  engine::Time::timeScale = 0.f;
  Zarnith::DOCoroutine(WaitThenMark(0.3f, calls));
  Frames(2);
  EXPECT_TRUE(calls.empty());
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"waited@3"}));
  // Not started until awaited: creating one waits for nothing.
  engine::Routine unstarted = Zarnith::WaitFor(0.f);
  // A wait of zero seconds would be over at once if it had begun, so this tells a lazy routine
  // from a running one.
  EXPECT_FALSE(unstarted.done());
}

TEST_F(SchedulingTest, SlowMotionWithFactorTwoHalvesTimeForAboutOneRealSecond) {
  bool done = false;
  Zarnith::SlowMotion(1.f, 2, [&] { done = true; });
  // Factor 2 divides both values: scale 1 / 2 = 0.5 and fixed step 0.02 / 2 = 0.01.
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.5f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime, 0.01f);
  Frames(9);  // 0.9 real seconds
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.5f);
  EXPECT_FALSE(done);
  // Checks come at 0.9 s and 1.1 s of real time, so the test does not depend on which side of
  // exactly 1 s the restoring frame falls.
  Frames(2);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime, 0.02f);
  EXPECT_TRUE(done);
}

TEST_F(SchedulingTest, SlowMotionWithAFactorOfZeroOrLessDoesNothing) {
  for (int factor : {0, -2}) {
    bool done = false;
    Zarnith::SlowMotion(1.f, factor, [&] { done = true; });
    // Runs 1.5 s, beyond the requested second, so a delayed change or callback would show. Exact
    // comparison is fine because the values must never have been touched.
    Frames(15);
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    EXPECT_EQ(engine::Time::fixedDeltaTime, 0.02f);
    EXPECT_FALSE(done);
  }
}

TEST_F(SchedulingTest, LoadLevelAfterDelayLoadsOnRealTimeClearsTheHostAndRaisesTheEvent) {
  int builds = 0;
  engine::SceneRegistry::Register("SchedulingNext", [&](engine::Scene& scene) {
    ++builds;
    scene.CreateRoot("NextRoot");
  });
  int raised = 0;
  // Its address is the key of the subscription, and the same address removes it. The removal at
  // the end must stay, because the handler refers to the local `raised`.
  const int token = 0;
  Zarnith::onSceneChanged.Add(&token, [&] { ++raised; });
  Zarnith::For(10.f, Mark("for"));
  engine::Time::timeScale = 0.f;
  Zarnith::LoadLevelAfterDelay("SchedulingNext", 0.5f);
  // The call itself sets a stopped clock running again, before any frame is stepped.
  EXPECT_EQ(engine::Time::timeScale, 1.f);
  Frames(4);
  EXPECT_EQ(builds, 0);
  Frames(1);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(raised, 1);
  // The scene is asked for after the load, since the registered builder put the root in the new
  // one. `engine` here is the fixture's member; before `::` the same name still finds the
  // namespace.
  EXPECT_NE(engine.scene().Find("NextRoot"), nullptr);
  // The host was cleared: the long For runs no more.
  calls.clear();
  Frames(3);
  EXPECT_TRUE(calls.empty());
  Zarnith::onSceneChanged.Remove(&token);
}

TEST_F(SchedulingTest, IsOnPauseFollowsATimeScaleStoppedByOtherCode) {
  EXPECT_FALSE(Zarnith::IsOnPause());
  engine::Time::timeScale = 0.f;
  EXPECT_TRUE(Zarnith::IsOnPause());
  // The two queries differ: a scale of 0 set by hand counts for `IsOnPause` but leaves `IsPaused`
  // false.
  EXPECT_FALSE(Zarnith::IsPaused());
}

TEST_F(SchedulingTest, MissingRequiredActionsAreProgrammingErrors) {
  // Only the action is null and no callback is passed. The exception leaves the scheduling call
  // itself, not a later frame.
  EXPECT_THROW(Zarnith::For(1.f, nullptr), std::invalid_argument);
  EXPECT_THROW(Zarnith::After(1.f, nullptr), std::invalid_argument);
  EXPECT_THROW(Zarnith::AfterRealTime(1.f, nullptr), std::invalid_argument);
  EXPECT_THROW(Zarnith::ForRealTime(1.f, nullptr), std::invalid_argument);
}

class UtilitiesTest : public FrameworkTest {};

TEST_F(UtilitiesTest, RandomNumberLessValueAvoidsTheProhibitedValue) {
  // With the one possible value prohibited the result is 0, so in a range that includes 0 a caller
  // cannot tell this from a drawn 0.
  EXPECT_EQ(Zarnith::RandomNumberLessValue(5, 5, 5), 0);
  EXPECT_EQ(Zarnith::RandomNumberLessValue(5, 5, 4), 5);
  std::set<int> seen;
  // Comparing the whole set checks two things at once: 2 never comes, and both ends, 1 and 4, can.
  for (int i = 0; i < 500; ++i) seen.insert(Zarnith::RandomNumberLessValue(1, 4, 2));
  EXPECT_EQ(seen, (std::set<int>{1, 3, 4}));
}

TEST_F(UtilitiesTest, RandomNumberLessValuesAvoidsTheListOrGivesZero) {
  // Equal bounds give 0 even with nothing prohibited, unlike the single-value version, which
  // returns 5 for the range 5 to 5. Reversed bounds give 0 as well.
  EXPECT_EQ(Zarnith::RandomNumberLessValues(3, 3, {}), 0);
  EXPECT_EQ(Zarnith::RandomNumberLessValues(7, 2, {}), 0);
  {
    LogCapture log;
    EXPECT_EQ(Zarnith::RandomNumberLessValues(1, 3, {1, 2, 3}), 0);
    EXPECT_NE(log.Text().find("The prohibed values list contains all number in the given range."), std::string::npos);
  }
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) seen.insert(Zarnith::RandomNumberLessValues(1, 5, {2, 4}));
  EXPECT_EQ(seen, (std::set<int>{1, 3, 5}));
}

TEST_F(UtilitiesTest, RandomColoursStayInTheirRangesAndFollowTheSeed) {
  for (int i = 0; i < 200; ++i) {
    // The first three arguments are upper limits for red, green and blue, but the fourth is the
    // lowest alpha, so alpha lies between 0.75 and 1. Without arguments the colour is opaque.
    const engine::Color c = Zarnith::RandomColor(0.5f, 0.25f, 1.f, 0.75f);
    EXPECT_LE(c.r, 0.5f);
    EXPECT_LE(c.g, 0.25f);
    EXPECT_GE(c.b, 0.f);
    EXPECT_GE(c.a, 0.75f);
    EXPECT_LE(c.a, 1.f);
    EXPECT_EQ(Zarnith::RandomColor().a, 1.f);
  }
  engine.Reseed(7);
  const engine::Color first = Zarnith::RandomColor();
  // The seed must be set again directly before the draw, since the draw in between has moved the
  // generator on.
  engine.Reseed(7);
  EXPECT_EQ(Zarnith::RandomColor(), first);
}

struct HexCase {
  const char* text;
  engine::Color expected;
  // Needed because a failure returns opaque black, which is also a valid colour; only the log
  // tells them apart.
  bool logged;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `HexCase`. Without it a failing case would be shown as raw bytes.
void PrintTo(const HexCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class HexToColorTest : public FrameworkTest, public ::testing::WithParamInterface<HexCase> {};

TEST_P(HexToColorTest, ReadsSixDigitsOrGivesOpaqueBlackWithAnError) {
  const HexCase& c = GetParam();
  LogCapture log;
  const engine::Color color = Zarnith::HexToColor(c.text);
  EXPECT_NEAR(color.r, c.expected.r, 1e-5f);
  EXPECT_NEAR(color.g, c.expected.g, 1e-5f);
  EXPECT_NEAR(color.b, c.expected.b, 1e-5f);
  EXPECT_EQ(color.a, c.expected.a);
  EXPECT_EQ(log.Text().find(" is not a hexadecimal color") != std::string::npos, c.logged);
}

// Every `#` is dropped, not just a leading one, letter case does not matter, and digits after the
// sixth are ignored: the `cc` in "ff8000cc" leaves alpha at 1. The bad digit in "12345z" sits
// last, so all six must be checked.
INSTANTIATE_TEST_SUITE_P(Cases, HexToColorTest,
                         ::testing::Values(HexCase{"#FF8000", {1.f, 0.50196f, 0.f, 1.f}, false},
                                           HexCase{"ff8000cc", {1.f, 0.50196f, 0.f, 1.f}, false},
                                           HexCase{"#ff#80#00", {1.f, 0.50196f, 0.f, 1.f}, false},
                                           HexCase{"0a0B0c", {10 / 255.f, 11 / 255.f, 12 / 255.f, 1.f}, false},
                                           HexCase{"#FF80", {0.f, 0.f, 0.f, 1.f}, true},
                                           HexCase{"", {0.f, 0.f, 0.f, 1.f}, true},
                                           HexCase{"GG0000", {0.f, 0.f, 0.f, 1.f}, true},
                                           HexCase{"12345z", {0.f, 0.f, 0.f, 1.f}, true}));

TEST_F(UtilitiesTest, AHexErrorStartsWithTheCleanedText) {
  LogCapture log;
  (void)Zarnith::HexToColor("#F{0}");
  // The braces must reach the log as they are, so the text may not be taken for a format
  // placeholder.
  EXPECT_NE(log.Text().find("F{0} is not a hexadecimal color"), std::string::npos);
}

TEST_F(UtilitiesTest, TestPerformanceRunsTheTaskTheGivenNumberOfTimes) {
  int runs = 0;
  const float milliseconds = Zarnith::TestPerformance(25, [&] { ++runs; });
  EXPECT_EQ(runs, 25);
  EXPECT_GE(milliseconds, 0.f);
}

}  // namespace
}  // namespace zarnith
