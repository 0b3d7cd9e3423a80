#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/tween/tween_module.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

// A window on a virtual clock: waiting for events moves the clock to the end of the wait,
// or to the event queued for that moment, as a real window's wait would return.
class WindowOnVirtualClock : public VirtualBackend {
 public:
  [[nodiscard]] bool headless() const override { return false; }
  void SleepUntil(double seconds) override {
    if (seconds > Now()) Advance(seconds - Now());
  }
  bool WaitForEvents(double seconds) override {
    ++waits;
    if (!pressAt.empty() && pressAt.front() <= seconds) {
      if (pressAt.front() > Now()) Advance(pressAt.front() - Now());
      pressAt.erase(pressAt.begin());
      PlatformEvent press;
      press.pointer.phase = PointerEvent::Phase::Down;
      Inject(press);
      return true;
    }
    SleepUntil(seconds);
    return false;
  }
  std::vector<double> pressAt;  // real-clock times of presses to come
  int waits = 0;
};

class Host : public Component {
 public:
  Routine WaitScaled(float seconds) {
    co_await WaitForSeconds(seconds);
    marks.push_back("scaled");
  }
  Routine WaitReal(float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    marks.push_back("real");
  }
  Routine WaitFrame() {
    co_await NextFrame();
    marks.push_back("frame");
  }
  Routine WaitCondition() {
    co_await WaitUntil([] { return false; });
  }
  Routine WaitThenQuit(float seconds) {
    co_await WaitForSeconds(seconds);
    wokeAt = Time::preciseTime;
    wokeInFrame = Time::frameCount;
    Engine::current()->RequestQuit();
  }
  void FixedUpdate() override { ++fixedSteps; }
  // Reads the pointer each frame, as the game's components do: no reason to stay awake.
  void Update() override {
    if (quitOnPress && !Input::pointerEvents().empty()) {
      pressedInFrame = Time::frameCount;
      Engine::current()->RequestQuit();
    }
  }
  bool quitOnPress = false;
  int pressedInFrame = -1;
  std::vector<std::string> marks;
  double wokeAt = -1;
  int wokeInFrame = -1;
  int fixedSteps = 0;
};

class RestingLoopTest : public ::testing::Test {
 protected:
  RestingLoopTest() {
    host = engine.scene().CreateRoot("Host")->AddComponent<Host>();
    engine.Step();  // starts the host: not a resting frame
  }
  ~RestingLoopTest() override { Time::timeScale = 1.f; }
  // Two frames: the first runs what was just set up, the second has nothing happen in it.
  double RestAfterQuietFrame() {
    engine.Step();
    engine.Step();
    return engine.RestUntil();
  }
  [[nodiscard]] double Now() { return engine.backend().Now(); }

  Engine engine{std::make_unique<WindowOnVirtualClock>()};
  Host* host = nullptr;
};

TEST_F(RestingLoopTest, NothingToDoWaitsForTheNextEvent) {
  EXPECT_EQ(engine.RestUntil(), kWorkDueNow) << "the frame that started the host is not quiet";
  EXPECT_EQ(RestAfterQuietFrame(), kNoWorkDue);
  auto& backend = static_cast<WindowOnVirtualClock&>(engine.backend());
  backend.Inject(PlatformEvent{});
  engine.Step();
  EXPECT_EQ(engine.RestUntil(), kWorkDueNow) << "a frame with an event is followed by another";
}

// What keeps a loop with nothing else to do awake, or when it must wake.
TEST_F(RestingLoopTest, TimedWaitsSetTheWakeAndFrameWaitsKeepItAwake) {
  struct Case {
    const char* what;
    std::function<void(Host&)> start;
    float timeScale;
    double wakeIn;  // seconds of real time after the quiet frame; <0: at once; inf: never
  };
  const double never = kNoWorkDue;
  const Case cases[] = {
      {"a scaled wait", [](Host& h) { h.StartCoroutine(h.WaitScaled(2.f)); }, 1.f, 2.0 - 2.0 / 60},
      {"a scaled wait at half speed", [](Host& h) { h.StartCoroutine(h.WaitScaled(2.f)); }, 0.5f, 4.0 - 2.0 / 60},
      {"a scaled wait, time stopped", [](Host& h) { h.StartCoroutine(h.WaitScaled(2.f)); }, 0.f, never},
      {"a real wait, time stopped", [](Host& h) { h.StartCoroutine(h.WaitReal(3.f)); }, 0.f, 3.0 - 2.0 / 60},
      {"an invoke", [](Host& h) { h.InvokeRepeating("Tick", 1.5f, 1.f); }, 1.f, 1.5 - 2.0 / 60},
      {"a condition", [](Host& h) { h.StartCoroutine(h.WaitCondition()); }, 1.f, -1},
  };
  host->RegisterInvokable("Tick", [] {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host->StopAllCoroutines();
    host->CancelInvoke();
    Time::timeScale = c.timeScale;
    c.start(*host);
    const double wake = RestAfterQuietFrame();
    if (c.wakeIn < 0) {
      EXPECT_EQ(wake, kWorkDueNow);
    } else if (c.wakeIn == never) {
      EXPECT_EQ(wake, kNoWorkDue);
    } else {
      EXPECT_NEAR(wake - Now(), c.wakeIn, 1e-6);
    }
  }
}

TEST_F(RestingLoopTest, AFrameThatResumedARoutineIsNotQuiet) {
  host->StartCoroutine(host->WaitFrame());
  EXPECT_EQ(engine.RestUntil(), kWorkDueNow) << "waits for a frame";
  engine.Step();
  EXPECT_EQ(host->marks, std::vector<std::string>{"frame"});
  EXPECT_EQ(engine.RestUntil(), kWorkDueNow) << "it resumed in this frame";
  engine.Step();
  EXPECT_EQ(engine.RestUntil(), kNoWorkDue);
}

TEST_F(RestingLoopTest, ARunningTweenKeepsItAwakeAPausedOneDoesNot) {
  engine.AddModule(std::make_unique<TweenModule>());
  GameObject* panel = engine.scene().CreateRoot("Panel");
  Tweens::MoveLocalX(panel, 100.f, 5.f);
  EXPECT_EQ(RestAfterQuietFrame(), kWorkDueNow);
  Tweens::Pause(panel);
  EXPECT_EQ(RestAfterQuietFrame(), kNoWorkDue);
}

// The whole loop of a window: it sleeps through the wait instead of stepping 60 frames a
// second, and the wait still ends on time, with the clocks moved by the time slept.
TEST_F(RestingLoopTest, TheLoopSleepsThroughAWaitAndWakesOnTime) {
  host->StartCoroutine(host->WaitThenQuit(5.f));
  const int framesBefore = Time::frameCount;
  engine.Run();
  EXPECT_NEAR(host->wokeAt, 5.0 + 1.0 / 60, 1.0 / 60);
  EXPECT_LE(host->wokeInFrame - framesBefore, 4) << "it prepared frames while resting";
  EXPECT_LE(host->fixedSteps, 5) << "the fixed steps of the rest were run";
  EXPECT_GE(static_cast<WindowOnVirtualClock&>(engine.backend()).waits, 5) << "a second a wait at most";
}

TEST_F(RestingLoopTest, AnEventEndsTheRestAtOnce) {
  auto& backend = static_cast<WindowOnVirtualClock&>(engine.backend());
  backend.pressAt = {2.5};
  host->StartCoroutine(host->WaitThenQuit(10.f));
  host->quitOnPress = true;
  const int framesBefore = Time::frameCount;
  engine.Run();
  EXPECT_LE(host->pressedInFrame - framesBefore, 4) << "it prepared frames while resting";
  EXPECT_EQ(host->wokeAt, -1) << "the timed wait is still ahead";
  EXPECT_NEAR(Time::preciseRealtime, 2.5, 1.0 / 60) << "the frame came with the press";
}

}  // namespace
}  // namespace engine
