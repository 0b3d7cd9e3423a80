/*
 * Drives interpolations through a simulated engine, whose frames last 0.1 s by default, and checks
 * which values reach the setter and on which frames the callbacks fire. A test takes an
 * interpolation from the host's typed pool, chains its settings, calls Start and then steps
 * frames, since time moves just when frames are stepped. Setter and callbacks write into a shared
 * record that the assertions read afterwards. The later tests cover bound scene objects, clearing
 * the host, pooling, restarts, rejected input and a scene load.
 */
#include "framework/interpolation/interpolation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../framework_fixture.h"
#include "engine/core/time.h"
#include "framework/core/zarnith.h"

namespace zarnith {
namespace {

using testing::FrameworkTest;
using testing::LogCapture;

// What a float interpolation did, frame by frame.
struct Trace {
  // Filled in step with valueFrames: entry i of both lists comes from the same setter call.
  std::vector<float> values;
  std::vector<int> valueFrames;
  // Entries read "name@frame", such as "complete@3", so one comparison checks both order and
  // timing.
  std::vector<std::string> events;

  // The returned function captures this, so the Trace must stay at the same address while an
  // interpolation may still call it. Assigning a fresh Trace over it is fine, as the object itself
  // stays put.
  Interpolation<float>::Setter Setter() {
    return [this](float v) {
      values.push_back(v);
      valueFrames.push_back(engine::Time::frameCount);
    };
  }
  // Copies the name into the callback but reads the frame counter when the callback runs, so the
  // entry holds the frame of the event and not of the setup.
  InterpolableCallback Mark(const std::string& name) {
    return [this, name](Interpolable&) { events.push_back(name + "@" + std::to_string(engine::Time::frameCount)); };
  }
};

class InterpolationTest : public FrameworkTest {
 protected:
  // Returns an interpolation that is wired to the trace but not started, so a test can still
  // change settings before the first frame.
  std::shared_ptr<Interpolation<float>> Make(float from, float to, float duration) {
    auto interpolation = Zarnith::To<float>(from, to, duration, trace.Setter());
    interpolation->SetStartCallback(trace.Mark("start"))
        .SetCompleteCallback(trace.Mark("complete"))
        .SetTerminateCallback(trace.Mark("terminate"));
    return interpolation;
  }
  // The lookup gives a null pointer for a type without a pool, as the DoubleColor test shows, so
  // call this after a float interpolation has been requested.
  [[nodiscard]] static InterpolationPool<float>* FloatPool() {
    return Zarnith::Instance()->GetInterpolationManager()->Pool<float>();
  }

  Trace trace;
};

TEST_F(InterpolationTest, DefaultSettingsRunOnePassThenTerminateOnALaterFrameAndReturnToThePool) {
  auto interpolation = Make(0.f, 10.f, 0.25f);
  interpolation->Start();
  Frames(5);
  // Frames of 0.1 s: the timer reads 0.1, 0.2, then 0.3 ≥ 0.25 on frame 3.
  ASSERT_EQ(trace.values.size(), 3u);
  // 0.1 s of 0.25 s is 0.4 of the way, hence 4 out of 10; the next frame gives 0.8, hence 8.
  EXPECT_NEAR(trace.values[0], 4.f, 1e-5f);
  EXPECT_NEAR(trace.values[1], 8.f, 1e-5f);
  // 0.3 / 0.25 would be 1.2 and overshoot to 12. The exact 10 shows that progress is capped at the
  // end of the pass.
  EXPECT_EQ(trace.values[2], 10.f);
  EXPECT_EQ(trace.valueFrames, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(trace.events, (std::vector<std::string>{"start@1", "complete@3", "terminate@4"}));
  EXPECT_TRUE(interpolation->IsTerminated());
  EXPECT_FALSE(interpolation->IsStarted());
  EXPECT_TRUE(FloatPool()->Holds(interpolation.get()));
  EXPECT_EQ(Zarnith::Instance()->runningInterpolationCount(), 0);
}

TEST_F(InterpolationTest, ADurationOfZeroNeverCallsTheSetterButStillCompletesAndTerminates) {
  for (float duration : {0.f, -1.f}) {
    SCOPED_TRACE(duration);
    // Empties the record between the two durations while the frame counter runs on, which is why
    // the expected frames below are counted back from Frame().
    trace = {};
    // The delay of 0.3 s is reached on the third of the five frames. Start and complete share that
    // frame because there is no pass to wait for, and terminate follows one frame later.
    Make(1.f, 2.f, duration)->SetStartDelay(0.3f).Start();
    Frames(5);
    EXPECT_TRUE(trace.values.empty());
    EXPECT_EQ(trace.events, (std::vector<std::string>{"start@" + std::to_string(Frame() - 2),
                                                      "complete@" + std::to_string(Frame() - 2),
                                                      "terminate@" + std::to_string(Frame() - 1)}));
  }
}

TEST_F(InterpolationTest, StartDelayRunsOnRealTimeEvenWhileTimeIsStopped) {
  auto interpolation = Make(0.f, 1.f, 0.2f);
  interpolation->SetStartDelay(0.35f).Start();
  engine::Time::timeScale = 0.f;
  // Three frames make 0.3 s of real time, just short of the 0.35 s delay.
  Frames(3);
  EXPECT_TRUE(trace.events.empty());
  Frames(1);  // real time 0.4 ≥ 0.35
  EXPECT_EQ(trace.events, (std::vector<std::string>{"start@4"}));
  // The pass stands still while time is stopped: the setter sees the start value only.
  Frames(3);
  for (float v : trace.values) EXPECT_EQ(v, 0.f);
  engine::Time::timeScale = 1.f;
  // Two frames cover the 0.2 s pass once time moves again; the third leaves room for the terminate
  // step.
  Frames(3);
  EXPECT_EQ(trace.values.back(), 1.f);
}

TEST_F(InterpolationTest, WithoutDisableOnPauseTheTimerRunsOnUnscaledTimeWhileStopped) {
  auto interpolation = Make(0.f, 1.f, 0.2f);
  interpolation->SetDisableOnPause(false).Start();
  engine::Time::timeScale = 0.f;
  Frames(3);
  ASSERT_EQ(trace.values.size(), 2u);
  // The unscaled timer reads 0.1 s of 0.2 s here although the engine's time scale is zero.
  EXPECT_NEAR(trace.values[0], 0.5f, 1e-5f);
  EXPECT_EQ(trace.values[1], 1.f);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"start@1", "complete@2", "terminate@3"}));
}

TEST_F(InterpolationTest, HalfTimeScalePassesAtTheInterpolationsOwnRate) {
  auto interpolation = Make(0.f, 1.f, 0.2f);
  interpolation->SetTimeScale(0.5f).Start();
  // At half rate each frame adds 0.05 s, a quarter of the 0.2 s duration, so the pass needs four
  // frames and the fifth terminates it.
  Frames(5);
  ASSERT_EQ(trace.values.size(), 4u);
  EXPECT_NEAR(trace.values[0], 0.25f, 1e-5f);
  EXPECT_EQ(trace.values[3], 1.f);
}

TEST_F(InterpolationTest, RepeatsRestartFromTheStartValueAndCompleteAfterEveryPass) {
  // The repeat count excludes the first pass, so 2 means three passes of two frames, or six setter
  // calls. The test keeps no handle after this statement, yet the run goes on.
  Make(0.f, 10.f, 0.2f)->SetRepeatCount(2).Start();
  Frames(10);
  ASSERT_EQ(trace.values.size(), 6u);
  EXPECT_EQ(trace.events,
            (std::vector<std::string>{"start@1", "complete@2", "complete@4", "complete@6", "terminate@7"}));
  for (std::size_t i = 0; i < trace.values.size(); i += 2) {
    EXPECT_NEAR(trace.values[i], 5.f, 1e-5f);
    EXPECT_EQ(trace.values[i + 1], 10.f);
  }
}

TEST_F(InterpolationTest, ReverseLoopRunsTheSecondPassBackToTheStartValue) {
  auto interpolation = Make(0.f, 10.f, 0.2f);
  std::vector<std::pair<float, float>> endsAfterPass;
  // The callback reads the interpolation through a reference to the local pointer, which works
  // because all frames are stepped before the test returns. The recorded pairs show that the swap
  // has already happened when complete actions run: after pass one they read 10 to 0.
  interpolation->SetLoopType(LoopTypes::Reverse).SetRepeatCount(1).OnComplete([&](Interpolable&) {
    endsAfterPass.emplace_back(interpolation->StartValue(), interpolation->EndValue());
  });
  interpolation->Start();
  Frames(6);
  ASSERT_EQ(trace.values.size(), 4u);
  EXPECT_EQ(trace.values[1], 10.f);
  // The second pass runs from 10 back to 0, so its halfway frame gives 5 again and its last frame
  // gives 0.
  EXPECT_NEAR(trace.values[2], 5.f, 1e-5f);
  EXPECT_EQ(trace.values[3], 0.f);
  // Each pass swaps start and end when it ends; the swap is never undone.
  EXPECT_EQ(endsAfterPass, (std::vector<std::pair<float, float>>{{10.f, 0.f}, {0.f, 10.f}}));
  EXPECT_EQ(trace.events.back(), "terminate@5");
}

TEST_F(InterpolationTest, RepeatIntervalWaitsRealTimeBetweenPasses) {
  Make(0.f, 1.f, 0.2f)->SetRepeatCount(1).SetRepeatInterval(0.5f).Start();
  engine::Time::timeScale = 0.5f;  // the pass takes 4 frames, the wait stays 0.5 real seconds
  Frames(20);
  ASSERT_EQ(trace.valueFrames.size(), 8u);
  // At half speed a frame adds 0.05 s, so the first 0.2 s pass ends on frame 4.
  EXPECT_EQ(trace.valueFrames[3], 4);
  // Pass one ends on frame 4 at 0.4 s; the next begins at 0.9 s.
  EXPECT_EQ(trace.valueFrames[4], 9);
  // The second pass fills frames 9 to 12. The interval is waited out after the last pass too: five
  // more frames of real time put terminate on frame 17.
  EXPECT_EQ(trace.valueFrames[7], 12);
  EXPECT_EQ(trace.events.back(), "terminate@17");
}

TEST_F(InterpolationTest, RepeatCountMinusOneNeverEndsOnItsOwn) {
  auto interpolation = Make(0.f, 1.f, 0.1f);
  interpolation->SetRepeatCount(-1).Start();
  Frames(50);
  EXPECT_FALSE(interpolation->IsTerminated());
  // rfind with position 0 can match just at the start of the string, so this is a prefix test that
  // ignores the frame number after the "@".
  EXPECT_EQ(std::count_if(trace.events.begin(), trace.events.end(),
                          [](const std::string& e) { return e.rfind("terminate", 0) == 0; }),
            0);
  // A pass of one frame, after each an interval of no time: one pass a frame.
  EXPECT_EQ(std::count_if(trace.events.begin(), trace.events.end(),
                          [](const std::string& e) { return e.rfind("complete", 0) == 0; }),
            50);
  // Terminate acts within the call: the event carries frame 50 without another frame being
  // stepped. The two frames after it must not add a second one.
  interpolation->Terminate();
  EXPECT_EQ(trace.events.back(), "terminate@50");
  Frames(2);
  EXPECT_EQ(trace.events.back(), "terminate@50");
}

TEST_F(InterpolationTest, ANegativeRepeatCountOtherThanMinusOneTerminatesWithoutAPass) {
  Make(0.f, 1.f, 0.2f)->SetRepeatCount(-2).Start();
  Frames(4);
  EXPECT_TRUE(trace.values.empty());
  // Start and terminate fall on the same frame, and no complete is reported because no pass was
  // run.
  EXPECT_EQ(trace.events, (std::vector<std::string>{"start@1", "terminate@1"}));
}

TEST_F(InterpolationTest, OnCompleteActionsAccumulateAndRunInOrderAfterEveryPass) {
  auto interpolation = Zarnith::To<float>(0.f, 1.f, 0.1f, [](float) {});
  std::vector<std::string> order;
  interpolation->OnComplete([&](Interpolable&) { order.push_back("first"); });
  interpolation->OnComplete([&](Interpolable&) { order.push_back("second"); });
  // One repeat makes two passes, so the pair of actions runs twice. OnComplete adds to the list,
  // unlike a setter that would replace the first action.
  interpolation->SetRepeatCount(1).Start();
  Frames(4);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "first", "second"}));
}

TEST_F(InterpolationTest, LastFrameOfAPassHandsOverTheEndValueForEveryEaseType) {
  const float from = 3.f;
  const float to = -7.25f;
  for (int value = 0; value <= 41; ++value) {
    // Custom needs a curve and does not start without one, so it has its own test below.
    if (value == static_cast<int>(EaseTypes::Custom)) continue;
    SCOPED_TRACE("ease type " + std::to_string(value));
    float last = 0.f;
    float lastTime = 0.f;
    // The lambdas refer to locals of this loop round. The four frames below carry the run past its
    // terminate on frame 4, so it is over before those locals go away.
    auto interpolation = Zarnith::To<float>(from, to, 0.25f, [&](float v) { last = v; });
    interpolation->SetEaseType(static_cast<EaseTypes>(value)).SetUpdateCallback([&](Interpolable&) {
      lastTime = interpolation->CurrentTime() / interpolation->Duration();
    });
    interpolation->Start();
    Frames(4);
    EXPECT_GE(lastTime, 1.f);
    // Both ends and their difference of -10.25 are exact in binary, so the sum is exactly -7.25
    // and needs no tolerance.
    EXPECT_EQ(last, from + (to - from));
  }
}

TEST_F(InterpolationTest, OtherKindsReachTheirEndValueToo) {
  engine::Vector3 position;
  engine::Color color;
  int count = 0;
  Quaternion rotation;
  Zarnith::To<engine::Vector3>({0, 0, 0}, {1, 2, 3}, 0.2f, [&](engine::Vector3 v) { position = v; })
      ->SetEaseType(EaseTypes::CubicOut)
      .Start();
  Zarnith::To<engine::Color>(engine::Color::black(), engine::Color::white(), 0.2f, [&](engine::Color c) {
    color = c;
  })->Start();
  // The other argument order of To.
  Zarnith::To<int>(
      0, [&](int v) { count = v; }, 7, 0.2f)
      ->Start();
  Zarnith::To<Quaternion>(Quaternion::identity(), Quaternion::AroundZ(90.f), 0.2f, [&](Quaternion q) {
    rotation = q;
  })->Start();
  Frames(3);
  EXPECT_EQ(position, (engine::Vector3{1, 2, 3}));
  EXPECT_EQ(color, engine::Color::white());
  EXPECT_EQ(count, 7);
  // The angle is converted back from a quaternion, so it is compared with a tolerance, unlike the
  // exact values above.
  EXPECT_NEAR(rotation.eulerAngles().z, 90.f, 1e-3f);
}

TEST_F(InterpolationTest, AHiddenBoundObjectHoldsTheTimerAndItsCallbacks) {
  engine::GameObject* parent = engine.scene().CreateRoot("Panel");
  engine::GameObject* child = parent->CreateChild("Label");
  auto interpolation = Make(0.f, 10.f, 0.4f);
  int updates = 0;
  // The interpolation is bound to the child, while the test hides the parent. It therefore has to
  // respect visibility inherited through the hierarchy, not just the child's own flag.
  interpolation->SetSceneObject(child).SetUpdateCallback([&](Interpolable&) { ++updates; });
  interpolation->Start();
  Frames(1);
  ASSERT_EQ(trace.values.size(), 1u);
  parent->SetActive(false);
  Frames(3);
  EXPECT_EQ(trace.values.size(), 1u);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(interpolation->IsPlaying());
  parent->SetActive(true);
  Frames(1);
  EXPECT_TRUE(interpolation->IsPlaying());
  // Frame 1 gave 2.5 at 0.1 s of 0.4 s. The three hidden frames add nothing, so the next value is
  // taken at 0.2 s and is 5; a timer that kept running would have reached 10.
  ASSERT_EQ(trace.values.size(), 2u);
  // It goes on from where it stood.
  EXPECT_NEAR(trace.values[1], 5.f, 1e-5f);
}

TEST_F(InterpolationTest, WithoutDisableOnHideAHiddenObjectDoesNotHoldIt) {
  engine::GameObject* object = engine.scene().CreateRoot("Hidden");
  // Hidden before the start, so the setting is tested from the first frame on.
  object->SetActive(false);
  Make(0.f, 1.f, 0.2f)->SetSceneObject(object).SetDisableOnHide(false).Start();
  Frames(3);
  EXPECT_EQ(trace.values.size(), 2u);
}

TEST_F(InterpolationTest, DestroyingTheBoundObjectTerminatesOnTheNextFrame) {
  engine::GameObject* object = engine.scene().CreateRoot("Target");
  auto interpolation = Make(0.f, 1.f, 1.f);
  interpolation->SetSceneObject(object).Start();
  Frames(2);
  engine.scene().Destroy(object);
  Frames(1);  // destroyed at the end of frame 3
  // The object still existed while frame 3 was driven, so that frame delivers a third value; the
  // loss is noticed on frame 4, which terminates without calling the setter.
  EXPECT_FALSE(interpolation->IsTerminated());
  Frames(1);
  EXPECT_TRUE(interpolation->IsTerminated());
  EXPECT_EQ(trace.events.back(), "terminate@4");
  EXPECT_EQ(trace.values.size(), 3u);
  EXPECT_TRUE(FloatPool()->Holds(interpolation.get()));
}

TEST_F(InterpolationTest, HostClearInTheMiddleOfAPassStopsItSilently) {
  auto interpolation = Make(0.f, 1.f, 1.f);
  interpolation->Start();
  Frames(2);
  Zarnith::Clear();
  // Eight more frames would have finished the 1 s pass, so fifteen prove that nothing drives it
  // any longer.
  Frames(15);
  EXPECT_EQ(trace.values.size(), 2u);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"start@1"}));
  // The handle held by the test keeps the object alive after the clear. Its state shows that it
  // was dropped without going through termination.
  EXPECT_FALSE(interpolation->IsTerminated());
  EXPECT_EQ(FloatPool()->createdCount(), 0);
  EXPECT_EQ(Zarnith::Instance()->runningInterpolationCount(), 0);
}

TEST_F(InterpolationTest, PoolsArePrefilledOnceReuseTheLastReturnedAndGrowWhenEmpty) {
  auto first = Zarnith::To<float>(0.f, 1.f, 0.1f, [](float) {});
  InterpolationPool<float>* pool = FloatPool();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->createdCount(), 5);
  // Five are made on first use and one of them is already handed out.
  EXPECT_EQ(pool->availableCount(), 4);
  first->Start();
  Frames(3);
  ASSERT_TRUE(pool->Holds(first.get()));
  // The most recently returned one comes out first, with its settings reset.
  first->SetRepeatCount(3);
  auto again = Zarnith::To<float>(5.f, 6.f, 2.f, [](float) {});
  EXPECT_EQ(again.get(), first.get());
  EXPECT_EQ(again->RepeatCount(), 0);
  EXPECT_EQ(again->StartValue(), 5.f);
  EXPECT_EQ(again->Duration(), 2.f);
  EXPECT_FALSE(again->IsTerminated());
  std::vector<std::shared_ptr<Interpolation<float>>> held;
  for (int i = 0; i < 6; ++i) held.push_back(Zarnith::To<float>(0.f, 1.f, 1.f, [](float) {}));
  // Four were left after the reuse above, so six requests take those four and create two more: 5 +
  // 2 = 7.
  EXPECT_EQ(pool->createdCount(), 7);
  // After a host clear the pool stays registered, empty, and is not filled again.
  Zarnith::Clear();
  EXPECT_EQ(FloatPool(), pool);
  (void)Zarnith::To<float>(0.f, 1.f, 1.f, [](float) {});
  // Had the prefill run again, this would be 5; the empty pool makes just the one requested.
  EXPECT_EQ(pool->createdCount(), 1);
}

TEST_F(InterpolationTest, ACachedInterpolationKeepsItsSettingsAndCanRunAgain) {
  auto interpolation = Make(0.f, 1.f, 0.1f);
  interpolation->SetCached().SetRepeatCount(1);
  interpolation->Start();
  Frames(4);
  EXPECT_TRUE(interpolation->IsTerminated());
  // A cached interpolation stays out of the pool after terminating, so nobody else can be handed
  // it while this test starts it again.
  EXPECT_FALSE(FloatPool()->Holds(interpolation.get()));
  EXPECT_EQ(interpolation->RepeatCount(), 1);
  // Two passes of one frame each, so 2 here and 4 after the second run.
  const std::size_t passes = trace.values.size();
  interpolation->Start();
  Frames(4);
  EXPECT_EQ(trace.values.size(), 2 * passes);
  EXPECT_EQ(std::count_if(trace.events.begin(), trace.events.end(),
                          [](const std::string& e) { return e.rfind("terminate", 0) == 0; }),
            2);
}

TEST_F(InterpolationTest, StartingARunningInterpolationAgainDrivesItOnceAFrame) {
  auto interpolation = Make(0.f, 1.f, 1.f);
  interpolation->Start();
  Frames(2);
  interpolation->Start();
  Frames(3);
  ASSERT_EQ(trace.values.size(), 5u);
  // The second Start sets the timer back to zero, giving 0.1, 0.2, 0.1, 0.2, 0.3. Being driven
  // twice a frame would show up as more than five values.
  EXPECT_NEAR(trace.values.back(), 0.3f, 1e-5f);
}

TEST_F(InterpolationTest, CustomEaseWithoutACurveIsLoggedAndDoesNotStart) {
  LogCapture log;
  auto interpolation = Make(0.f, 1.f, 0.2f);
  interpolation->SetEaseType(EaseTypes::Custom).Start();
  Frames(3);
  EXPECT_FALSE(interpolation->IsStarted());
  EXPECT_TRUE(trace.values.empty());
  EXPECT_NE(log.Text().find("Animation Curve cannot be null for EaseType.Custom."), std::string::npos);
  // With a curve it runs and follows the curve.
  interpolation->SetCustomEase(std::make_shared<AnimationCurve>(AnimationCurve::Constant(0.25f))).Start();
  Frames(3);
  ASSERT_FALSE(trace.values.empty());
  EXPECT_FLOAT_EQ(trace.values.back(), 0.25f);
}

TEST_F(InterpolationTest, DoubleColorCannotBeInterpolated) {
  try {
    (void)Zarnith::To<DoubleColor>(DoubleColor{}, DoubleColor{}, 1.f, [](DoubleColor) {});
    FAIL() << "expected an error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "zarnith::DoubleColor type cannot be interpolated by ZarnithEngine !");
  }
  // The refused request must not leave a pool behind for the type.
  EXPECT_EQ(Zarnith::Instance()->GetInterpolationManager()->Pool<DoubleColor>(), nullptr);
  // Made by hand, it still cannot start.
  auto direct = std::make_shared<Interpolation<DoubleColor>>(DoubleColor{}, DoubleColor{}, 1.f, nullptr);
  // Building the object by hand bypasses To, so Start has to make the type check itself.
  EXPECT_THROW(direct->Start(), std::invalid_argument);
  EXPECT_FALSE(direct->IsStarted());
}

TEST_F(InterpolationTest, TheHostIsCreatedOnDemandAndSurvivesASceneLoad) {
  engine::SceneRegistry::Register("InterpolationNext", [](engine::Scene& scene) { scene.CreateRoot("NextRoot"); });
  ASSERT_TRUE(Zarnith::IsMissingInScene());
  Zarnith* host = Zarnith::Instance();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->gameObject()->name, "<---[Zarnith Engine] version 1.2.0---> (Singleton)");
  engine.LoadScene("InterpolationNext");
  Frames(1);
  EXPECT_NE(engine.scene().Find("NextRoot"), nullptr);
  // The same pointer means that the host was carried over, not created anew in the next scene.
  EXPECT_EQ(Zarnith::Instance(), host);
}

}  // namespace
}  // namespace zarnith
