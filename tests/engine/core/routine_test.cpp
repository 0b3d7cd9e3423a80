/*
 * Checks on which frame coroutines, delayed invokes and fixed updates run, with an engine stepped
 * by hand at 60 frames a second. Host offers small routines that write to a trace, and the tests
 * start them, step or advance the engine, and compare the trace. Starting a routine runs it up to
 * its first wait at once; after that it moves on when a frame resumes it. Starter covers the
 * narrower case of a routine that begins while a frame is already in progress.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

class Host : public Component {
 public:
  Host() {
    // Invoke finds its target by this string, so a name that was not registered is reported as an
    // error instead of being called.
    RegisterInvokable("SaveBoardData", [this] { ++saves; });
  }
  int saves = 0;
  std::vector<std::string> trace;

  // The mark is taken by value so that it lives in the coroutine's own frame; a reference could
  // outlive the caller's string across the wait.
  Routine WaitThenMark(float seconds, std::string mark) {
    co_await WaitForSeconds(seconds);
    trace.push_back(mark + "@" + std::to_string(Time::frameCount));
  }
  Routine WaitRealThenMark(float seconds, std::string mark) {
    co_await WaitForSecondsRealtime(seconds);
    trace.push_back(mark + "@" + std::to_string(Time::frameCount));
  }
  Routine Child() {
    trace.push_back("child-begin");
    co_await NextFrame();
    trace.push_back("child-end");
  }
  Routine Parent() {
    trace.push_back("parent-begin");
    // The child runs to its own first wait immediately, and the parent continues in the same frame
    // in which the child ends.
    co_await Child();
    trace.push_back("parent-end");
  }
  Routine Frames() {
    // Has no exit of its own, so it ends only when it is stopped from outside.
    for (;;) {
      trace.push_back("f" + std::to_string(Time::frameCount));
      co_await NextFrame();
    }
  }
  Routine EndOfFrameMark() {
    co_await EndOfFrame();
    trace.push_back("eof@" + std::to_string(Time::frameCount));
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  Engine engine{std::make_unique<VirtualBackend>()};
  // Declared after engine because members are initialised in that order and this one needs the
  // scene.
  Host* host = engine.scene().CreateRoot("Host")->AddComponent<Host>();
};

TEST_F(RoutineTest, WaitOfPointTwoSecondsResumesOnTheTwelfthFrame) {
  engine.Step();  // frame 1: time 1/60
  // Started at time 1/60. A wait of 0.2 seconds is 0.2 * 60 = 12 frames, so it is due on frame 1 +
  // 12 = 13.
  host->StartCoroutine(host->WaitThenMark(0.2f, "w"));
  for (int i = 0; i < 11; ++i) engine.Step();
  EXPECT_TRUE(host->trace.empty());
  engine.Step();  // frame 13: 12 frames after the start
  EXPECT_EQ(host->trace, (std::vector<std::string>{"w@13"}));
}

TEST_F(RoutineTest, ScaledWaitStandsStillAtTimeScaleZeroWhileRealWaitGoesOn) {
  host->StartCoroutine(host->WaitThenMark(0.5f, "scaled"));
  host->StartCoroutine(host->WaitRealThenMark(0.5f, "real"));
  Time::timeScale = 0.f;
  // One real second passes with scaled time standing still, so the 0.5 second real wait ends and
  // the scaled one makes no progress.
  engine.Advance(1.0);
  ASSERT_EQ(host->trace.size(), 1u);
  EXPECT_EQ(host->trace[0].rfind("real@", 0), 0u);
  Time::timeScale = 1.f;
  // With the scale back at 1, the scaled wait still needs its full half second.
  engine.Advance(0.5);
  ASSERT_EQ(host->trace.size(), 2u);
  EXPECT_EQ(host->trace[1].rfind("scaled@", 0), 0u);
}

TEST_F(RoutineTest, StartRunsToFirstWaitAndNestedRoutineResumesParent) {
  host->StartCoroutine(host->Parent());
  EXPECT_EQ(host->trace, (std::vector<std::string>{"parent-begin", "child-begin"}));
  engine.Step();
  EXPECT_EQ(host->trace, (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
}

TEST_F(RoutineTest, StopByNameAndByDeactivation) {
  host->StartCoroutine("Frames", host->Frames());
  engine.Step();
  host->StopCoroutine("Frames");
  engine.Step();
  // f0 was written by the start itself, before any frame, and f1 by the first Step; the stop
  // prevents an f2.
  EXPECT_EQ(host->trace, (std::vector<std::string>{"f0", "f1"}));

  host->trace.clear();
  host->StartCoroutine(host->Frames());
  // Reactivating does not bring the routine back, so the trace keeps the one entry written when it
  // started.
  host->gameObject()->SetActive(false);
  host->gameObject()->SetActive(true);
  engine.Step();
  EXPECT_EQ(host->trace.size(), 1u) << "a routine must stop when its object is deactivated";
}

TEST_F(RoutineTest, EndOfFrameWaitResumesInTheSameFrame) {
  engine.Step();
  host->StartCoroutine(host->EndOfFrameMark());
  engine.Step();
  // The routine reached its wait after frame 1 had finished, so the first end of frame it meets is
  // that of frame 2.
  EXPECT_EQ(host->trace, (std::vector<std::string>{"eof@2"}));
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
  host->StartCoroutine(host->Frames());
  // The owner goes away at the end of the next frame, and its endless routine has to leave the
  // running count with it.
  engine.scene().Destroy(host->gameObject());
  engine.Step();
  engine.Step();
  EXPECT_EQ(engine.routines().runningCount(), 0);
}

TEST_F(RoutineTest, InvokeByNameCancelAndUnknownName) {
  host->Invoke("SaveBoardData", 0.2f);
  EXPECT_TRUE(host->IsInvoking("SaveBoardData"));
  // Half of the delay has passed; the second Advance completes the 0.2 seconds.
  engine.Advance(0.1);
  EXPECT_EQ(host->saves, 0);
  engine.Advance(0.1);
  EXPECT_EQ(host->saves, 1);
  EXPECT_FALSE(host->IsInvoking("SaveBoardData"));

  host->Invoke("SaveBoardData", 0.2f);
  host->CancelInvoke("SaveBoardData");
  engine.Advance(0.5);
  EXPECT_EQ(host->saves, 1);

  const int errors = Log::Count(LogLevel::Error);
  // Silences the expected error message. The count still rises at this level, which the check
  // below depends on.
  Log::SetLevel(LogLevel::Silent);
  host->Invoke("NoSuchMethod", 0.1f);
  Log::SetLevel(LogLevel::Warning);
  EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1);
  EXPECT_FALSE(host->IsInvoking("NoSuchMethod"));
}

TEST_F(RoutineTest, InvokeRepeatingAndTimeScale) {
  host->InvokeRepeating("SaveBoardData", 0.1f, 0.1f);
  // Calls fall due at 0.1, 0.2, 0.3, 0.4 and 0.5 seconds. Stopping halfway to the sixth keeps
  // rounding from changing the count.
  engine.Advance(0.55);
  EXPECT_EQ(host->saves, 5);
  Time::timeScale = 0.f;
  engine.Advance(1.0);
  EXPECT_EQ(host->saves, 5);
  // Without a name it cancels every pending invoke of this component.
  host->CancelInvoke();
  EXPECT_FALSE(host->IsInvoking());
}

// Starts a routine on a given frame, from its Update or from inside a routine that the
// frame resumes, and notes when that routine comes back from its first wait.
class Starter : public Component {
 public:
  int startOn = 3;
  // Read in Start, so it must be set before the first Step.
  bool fromRoutine = false;
  std::function<WaitAwaiter()> wait;
  int startedOn = -1;
  int resumedOn = -1;

  void Start() override {
    if (fromRoutine) StartCoroutine(Launcher());
  }
  void Update() override {
    if (!fromRoutine && Time::frameCount == startOn) Begin();
  }

 private:
  // Waits frame by frame until startOn, so that Begin runs while the engine is resuming routines
  // and not during Update.
  Routine Launcher() {
    while (Time::frameCount < startOn) co_await NextFrame();
    Begin();
  }
  void Begin() {
    // Noted before StartCoroutine, which already runs Waiter up to its wait.
    startedOn = Time::frameCount;
    StartCoroutine(Waiter());
  }
  Routine Waiter() {
    co_await wait();
    resumedOn = Time::frameCount;
  }
};

TEST(RoutineFrameTest, ARoutineStartedInsideAFrameResumesFromItsFirstWaitOnTheNextFrame) {
  struct Wait {
    const char* name;
    std::function<WaitAwaiter()> make;
  };
  // The two zero waits are due immediately by the clock, so they show that a routine must still
  // let one frame pass.
  const Wait waits[] = {{"next frame", [] { return NextFrame(); }},
                        {"zero seconds", [] { return WaitForSeconds(0.f); }},
                        {"zero real seconds", [] { return WaitForSecondsRealtime(0.f); }}};
  for (bool fromRoutine : {false, true}) {
    for (const Wait& w : waits) {
      SCOPED_TRACE(::testing::Message() << w.name << (fromRoutine ? ", started by a routine" : ", started in Update"));
      // Frame numbers start over with a new engine; startOn = 3 would otherwise already lie in the
      // past for the second case.
      Engine engine{std::make_unique<VirtualBackend>()};
      auto* starter = engine.scene().CreateRoot("Starter")->AddComponent<Starter>();
      starter->fromRoutine = fromRoutine;
      starter->wait = w.make;
      // Six frames cover the start on frame 3 and the expected return on frame 4, with some to
      // spare for a late one.
      for (int i = 0; i < 6; ++i) engine.Step();
      EXPECT_EQ(starter->startedOn, starter->startOn);
      EXPECT_EQ(starter->resumedOn, starter->startOn + 1);
    }
  }
}

TEST(ClockTest, FixedStepRunsEveryTwoHundredthsOfScaledTime) {
  struct Fixed : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  Engine engine{std::make_unique<VirtualBackend>()};
  auto* f = engine.scene().CreateRoot("F")->AddComponent<Fixed>();
  engine.Step();  // starts
  f->steps = 0;
  engine.Advance(1.0);
  // One second holds 1 / 0.02 = 50 fixed steps; the tolerance of 1 allows for a step falling on
  // the boundary. At half scale the same second holds 25.
  EXPECT_NEAR(f->steps, 50, 1);
  Time::timeScale = 0.5f;
  f->steps = 0;
  engine.Advance(1.0);
  EXPECT_NEAR(f->steps, 25, 1);
  // The time scale changes deltaTime but leaves the unscaled frame length alone.
  EXPECT_NEAR(Time::unscaledDeltaTime, 1.0 / 60, 1e-6);
  EXPECT_NEAR(Time::deltaTime, 0.5 / 60, 1e-6);
}

}  // namespace
}  // namespace engine
