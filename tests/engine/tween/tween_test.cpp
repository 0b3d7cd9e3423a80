/*
 * Checks the easing curves as plain functions, then runs tweens through a real engine on a virtual
 * backend in steps of 1/60 s. Tweens are started through the static Tweens calls, advanced by the
 * TweenModule added to the engine, and observed through transforms and callbacks. When a tween
 * starts matters: one begun inside Update first shows its start value, while one begun between
 * frames already uses the next frame's time. The callbacks capture locals of the test by
 * reference, so those locals have to outlive the last engine step that can call them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_module.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

// Length of one engine step in seconds. The frame counts below build on it: 21 frames are 0.35 s
// and 12 frames are 0.2 s.
constexpr double kFrame = 1.0 / 60.0;

TEST(EaseTest, CurvesAtChosenFractions) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // The values follow from the formulas. OutExpo at 0.1 is 1 - 2^-1 = 0.5, and at 0.5 it is 1 -
  // 2^-5 = 0.96875. Apart from Back, the InOut rows at 0.25 are half the In curve at 0.5:
  // InOutQuad gives 0.25 / 2 = 0.125.
  const Case cases[] = {
      {Ease::OutExpo, 0.f, 0.f},
      {Ease::OutExpo, 0.1f, 0.5f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::OutExpo, 1.f, 1.f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::Linear, 0.8f, 0.8f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InBack, 0.2f, -0.04645056f},
      {Ease::InOutBack, 0.25f, -0.09968184f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::InOutSine, 0.25f, 0.14644661f},
      {Ease::OutElastic, 0.1f, 1.25f},
      {Ease::OutBounce, 0.5f, 0.765625f},
  };
  for (const Case& c : cases) {
    // Adds the curve and fraction to any failure, since all rows share one expectation line.
    SCOPED_TRACE(::testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 2e-6f);
  }
  // The Back curves leave [0, 1]: out overshoots the target mid-way, in pulls back first.
  EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.f);
  EXPECT_LT(Evaluate(Ease::InBack, 0.1f), 0.f);
}

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtExactlyOneAndClamps) {
  // Relies on the enumerators counting up from 0 with OutBounce as the last. A curve added after
  // it would not be covered until this bound is moved.
  for (int i = 0; i <= static_cast<int>(Ease::OutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    SCOPED_TRACE(::testing::Message() << "ease " << i);
    EXPECT_EQ(Evaluate(ease, 0.f), 0.f);
    // Exact on purpose. The bare OutExpo formula gives 1 - 2^-10 = 0.99902 at the end, so the end
    // point needs its own handling.
    EXPECT_EQ(Evaluate(ease, 1.f), 1.f);
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.f);
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.f);
    // Just short of the end every curve is close to it (no curve ends with a jump).
    EXPECT_NEAR(Evaluate(ease, 0.9999f), 1.f, 0.01f);
  }
}

// Runs a one-off action inside Update, the place where game code starts most tweens.
class Driver : public Component {
 public:
  std::function<void()> action;
  void Update() override {
    // The action is moved out before it is called. It therefore runs once, and an action that
    // stores a new one does not have it wiped afterwards.
    if (action) std::exchange(action, nullptr)();
  }
};

class TweenTest : public ::testing::Test {
 protected:
  // Declared first because the members below are initialised from it. The raw pointers refer to
  // objects that live inside the engine and are valid only as long as it is.
  Engine engine{std::make_unique<VirtualBackend>()};
  TweenModule* module = engine.AddModule(std::make_unique<TweenModule>());
  GameObject* canvas = engine.scene().CreateRoot("Canvas", true);
  Driver* driver = engine.scene().CreateRoot("Driver")->AddComponent<Driver>();

  TweenTest() {
    // The size is set by hand because no scaler is added here; the anchor arithmetic in the window
    // test depends on the width of 1080.
    canvas->transform().sizeDelta = {1080.f, 1920.f};
    engine.Step();  // wakes and starts the driver
  }

  // Made without the rectangle flag that the canvas gets, so anchored moves are refused on it. The
  // fixed y of 5 goes into expected values: half way from 5 to 25 is 15.
  GameObject* Plain(const std::string& name, float x = 0.f) {
    GameObject* object = engine.scene().CreateRoot(name);
    object->transform().SetLocalPosition({x, 5.f, 1.f});
    return object;
  }
  // Starts tweens in the middle of a frame. That frame's time does not count for them, so after
  // this call a tween with a duration stands at its start value and the next step is its first
  // progress.
  void RunInUpdate(std::function<void()> action) {
    driver->action = std::move(action);
    engine.Step();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step();
  }
};

TEST_F(TweenTest, WindowSlidesInFromMinus700BackToItsRestingX) {
  GameObject* panel = canvas->CreateChild("WindowUI");
  panel->transform().Place({0.25f, 0.5f}, {12.f, 40.f}, {600.f, 800.f});
  const float restX = panel->transform().localPosition().x;
  ASSERT_EQ(restX, -258.f);  // anchor reference at -270, anchored x 12

  RunInUpdate([&] {
    // The target is read from the panel before From takes effect, so the window travels to where
    // it already rests. Reading it after the jump would give -700 as the target.
    Tweens::MoveLocalX(panel, panel->transform().localPosition().x, 0.35f)
        .From(-700.f)
        .SetEase(Ease::OutBack)
        .SetRealTime(true);
  });
  // Started inside this frame: placed at the start before the frame is drawn.
  EXPECT_EQ(panel->transform().localPosition().x, -700.f);
  EXPECT_EQ(panel->transform().anchoredPosition().y, 40.f);

  Frames(10);
  // Ten frames are 0.16667 s, or a fraction of about 0.476. The distance covered is scaled from
  // 442, which is -258 + 700.
  const float expectedMid = -700.f + (restX + 700.f) * Evaluate(Ease::OutBack, static_cast<float>(10 * kFrame / 0.35));
  EXPECT_NEAR(panel->transform().localPosition().x, expectedMid, 1e-2f);
  EXPECT_EQ(panel->transform().anchoredPosition().y, 40.f);

  Frames(10);  // 20 frames: one short of 0.35 s, past the overshoot peak but not home yet
  EXPECT_TRUE(Tweens::IsTweening(panel));
  EXPECT_GT(panel->transform().localPosition().x, restX);

  Frames(1);  // 21 frames = 0.35 s
  EXPECT_FALSE(Tweens::IsTweening(panel));
  // Exact equality: the end is set to the target itself, so a window opened many times does not
  // drift.
  EXPECT_EQ(panel->transform().localPosition().x, restX);
  EXPECT_EQ(panel->transform().anchoredPosition3D(), (Vector3{12.f, 40.f, 0.f}));
  Frames(5);
  EXPECT_EQ(panel->transform().localPosition().x, restX);
}

TEST_F(TweenTest, ValueTweenReportsEveryStepEndsOnTargetThenCompletesOnce) {
  GameObject* bg = Plain("MainUIBG");
  std::vector<float> values;
  int completions = 0;
  float lastValueAtCompletion = -1.f;
  // No ease is set, so this also pins the default, which the expectation below shows to be
  // OutExpo.
  Tweens::Value(bg, 0.f, 0.7f, 0.35f)
      .OnUpdate([&](float v) { values.push_back(v); })
      .OnComplete([&] {
        ++completions;
        // Reads the last reported value, which depends on the final update coming before the
        // completion. With no update at all, back() on the empty vector would be undefined.
        lastValueAtCompletion = values.back();
      })
      .SetRealTime(true);

  // Started between frames, so the first frame's time counts.
  Frames(1);
  // An assertion that stops the test, because the next line indexes the vector.
  ASSERT_EQ(values.size(), 1u);
  // The fraction is (1/60) / 0.35 = 0.0476, where OutExpo gives about 0.281, so the first value is
  // near 0.197.
  EXPECT_NEAR(values[0], 0.7f * Evaluate(Ease::OutExpo, static_cast<float>(kFrame / 0.35)), 1e-5f);

  Frames(20);
  ASSERT_EQ(values.size(), 21u);
  // Strictly rising holds for OutExpo; a Back or Elastic curve would turn round on the way.
  for (std::size_t i = 1; i < values.size(); ++i) EXPECT_GT(values[i], values[i - 1]) << i;
  EXPECT_EQ(values.back(), 0.7f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(lastValueAtCompletion, 0.7f);

  Frames(10);
  EXPECT_EQ(values.size(), 21u);
  EXPECT_EQ(completions, 1);
  // A finished tween also leaves the module, so nothing piles up over a long session.
  EXPECT_EQ(module->liveCount(), 0);
}

TEST_F(TweenTest, RealTimeTweenRunsAtTimeScaleZeroWhileGameTimeTweenStandsStill) {
  GameObject* game = Plain("Game");
  GameObject* real = Plain("Real");
  Tweens::MoveLocalX(game, 100.f, 0.5f).SetEase(Ease::Linear);
  Tweens::MoveLocalX(real, 100.f, 0.5f).SetEase(Ease::Linear).SetRealTime();

  // The scale is global to the process, so it acts on both tweens; only the real-time flag tells
  // them apart.
  Time::timeScale = 0.f;
  engine.Advance(0.25);
  EXPECT_EQ(game->transform().localPosition().x, 0.f);
  // A quarter of a second is half of the 0.5 s duration, so x is half way to 100.
  EXPECT_NEAR(real->transform().localPosition().x, 50.f, 1e-3f);
  engine.Advance(0.25);
  EXPECT_EQ(real->transform().localPosition().x, 100.f);
  EXPECT_FALSE(Tweens::IsTweening(real));
  EXPECT_TRUE(Tweens::IsTweening(game));
  EXPECT_EQ(game->transform().localPosition().x, 0.f);

  // At half speed half a real second is a quarter of the way.
  Time::timeScale = 0.5f;
  engine.Advance(0.25);
  EXPECT_NEAR(game->transform().localPosition().x, 25.f, 1e-3f);
  // Back to full speed, so the remaining 0.375 s of game time pass in 0.375 s. At half speed the
  // tween would only reach 62.5.
  Time::timeScale = 1.f;
  engine.Advance(0.375);
  EXPECT_EQ(game->transform().localPosition().x, 100.f);
  EXPECT_FALSE(Tweens::IsTweening(game));
}

TEST_F(TweenTest, VectorKindsMoveTheirOwnPropertyAndReportVectors) {
  GameObject* parent = Plain("Parent", 100.f);
  // The scaled parent separates world from local space. Moving the child to world x 300 takes a
  // local x of (300 - 100) / 2 = 100, so a tween writing local values would miss.
  parent->transform().SetLocalScale({2.f, 2.f, 1.f});
  GameObject* mover = parent->CreateChild("Mover", false);
  GameObject* rect = canvas->CreateChild("Rect");
  // Values where from + (to - from) * 1 misses the end in float: the end must still be exact.
  rect->transform().SetAnchoredPosition3D({12.3f, 0.f, 7.f});
  GameObject* scaled = Plain("Scaled");
  scaled->transform().SetLocalScale({1.f, 1.f, 3.f});

  std::vector<Vector3> moves;
  std::vector<Vector2> anchors;
  int done = 0;
  Tweens::Move(mover, {300.f, 25.f, 1.f}, 0.5f).SetEase(Ease::Linear).OnUpdate([&](Vector3 v) { moves.push_back(v); });
  Tweens::MoveAnchored(rect, {-4.56f, 80.f}, 0.5f).OnUpdate([&](Vector2 v) { anchors.push_back(v); });
  // The shrinking copy: x and y to 0, z left as it is.
  Tweens::Scale(scaled, {0.f, 0.f, 3.f}, 0.5f).OnComplete([&] { ++done; });

  engine.Advance(0.25);
  ASSERT_FALSE(moves.empty());
  const Vector3 mid = mover->transform().position();
  EXPECT_NEAR(mid.x, 200.f, 1e-2f);  // from the parent's origin (100, 5) half way to (300, 25)
  EXPECT_NEAR(mid.y, 15.f, 1e-2f);
  EXPECT_NEAR(moves.back().x, mid.x, 1e-3f);
  ASSERT_FALSE(anchors.empty());
  // Compared exactly: the callback reports the very value that was applied.
  EXPECT_EQ(rect->transform().anchoredPosition(), anchors.back());
  EXPECT_EQ(rect->transform().anchoredPosition3D().z, 7.f);

  engine.Advance(0.25);
  const Vector3 end = mover->transform().position();
  EXPECT_NEAR(end.x, 300.f, 1e-3f);
  EXPECT_NEAR(end.y, 25.f, 1e-3f);
  // The last report is the target as given, although the position read back through the scaled
  // parent is only near it.
  EXPECT_EQ(moves.back(), (Vector3{300.f, 25.f, 1.f}));
  EXPECT_EQ(rect->transform().anchoredPosition3D(), (Vector3{-4.56f, 80.f, 7.f}));
  EXPECT_EQ(anchors.back(), (Vector2{-4.56f, 80.f}));
  EXPECT_EQ(scaled->transform().localScale(), (Vector3{0.f, 0.f, 3.f}));
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, PausePlayAndKillActOnOneTargetOnly) {
  GameObject* a = Plain("A");
  GameObject* b = Plain("B");
  float aValue = 0.f;
  int aCompletions = 0, bCompletions = 0;
  // Target a carries two tweens of different kinds, so pause, play and kill have to reach both,
  // while b runs on beside them.
  Tweens::MoveLocalX(a, 100.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++aCompletions; });
  Tweens::Value(a, 0.f, 1.f, 1.f).SetEase(Ease::Linear).OnUpdate([&](float v) { aValue = v; });
  Tweens::MoveLocalX(b, 100.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++bCompletions; });

  engine.Advance(0.25);
  Tweens::Pause(a);
  engine.Advance(0.5);
  // Only the 0.25 s before the pause count for a. The tween of b has had 0.25 + 0.5 = 0.75 s.
  EXPECT_NEAR(a->transform().localPosition().x, 25.f, 1e-3f);
  EXPECT_NEAR(aValue, 0.25f, 1e-5f);
  EXPECT_NEAR(b->transform().localPosition().x, 75.f, 1e-3f);
  EXPECT_TRUE(Tweens::IsTweening(a));  // paused, not finished

  Tweens::Play(a);
  engine.Advance(0.25);
  // The paused half second is not made up: 0.25 + 0.25 s gives 50.
  EXPECT_NEAR(a->transform().localPosition().x, 50.f, 1e-3f);  // went on where it stopped
  EXPECT_NEAR(aValue, 0.5f, 1e-5f);
  EXPECT_EQ(bCompletions, 1);

  // Without the second argument a kill leaves the target where it is and skips the completion
  // callback.
  Tweens::Kill(a);
  EXPECT_FALSE(Tweens::IsTweening(a));
  engine.Advance(1.0);
  EXPECT_NEAR(a->transform().localPosition().x, 50.f, 1e-3f);
  EXPECT_NEAR(aValue, 0.5f, 1e-5f);
  EXPECT_EQ(aCompletions, 0);
  EXPECT_EQ(b->transform().localPosition().x, 100.f);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCompletesEachTweenOnce) {
  GameObject* a = Plain("A");
  GameObject* other = Plain("Other");
  std::vector<std::string> trace;
  // The delay of 0.5 s is still running at the kill below, so this also covers completing a tween
  // that has not begun to move.
  Tweens::MoveLocalX(a, 100.f, 1.f).SetDelay(0.5f).OnComplete([&] {
    trace.push_back("x-done@" + std::to_string(a->transform().localPosition().x));
  });
  Tweens::Scale(a, {2.f, 2.f, 2.f}, 1.f)
      .OnUpdate([&](Vector3 v) { trace.push_back("scale@" + std::to_string(v.x)); })
      .OnComplete([&] { trace.push_back("scale-done"); });
  Tweens::MoveLocalX(other, 100.f, 1.f).OnComplete([&] { trace.push_back("other-done"); });
  engine.Advance(0.1);
  // Drops the scale updates of the first 0.1 s, so the trace holds only what the kill causes.
  trace.clear();

  Tweens::Kill(a, true);
  EXPECT_EQ(a->transform().localPosition().x, 100.f);
  EXPECT_EQ(a->transform().localScale(), (Vector3{2.f, 2.f, 2.f}));
  // Each tween is finished as a whole before the next, in start order: apply the end, report it,
  // complete. The six decimals come from std::to_string.
  EXPECT_EQ(trace, (std::vector<std::string>{"x-done@100.000000", "scale@2.000000", "scale-done"}));
  EXPECT_TRUE(Tweens::IsTweening(other));

  trace.clear();
  // Long enough to show that nothing of a is called again, yet short enough that the other tween,
  // 0.6 s into its 1 s, has not completed.
  engine.Advance(0.5);
  EXPECT_TRUE(trace.empty());

  // KillAll ends the rest without callbacks.
  Tweens::KillAll();
  engine.Advance(1.0);
  EXPECT_TRUE(trace.empty());
  // Stopped at 0.6 of the way in time, where OutExpo gives 1 - 2^-6, so x stays at about 98.4.
  EXPECT_LT(other->transform().localPosition().x, 100.f);
  EXPECT_EQ(module->liveCount(), 0);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensSilently) {
  GameObject* gone = Plain("Gone");
  GameObject* bg = Plain("Bg");
  int updates = 0, completions = 0;
  Tweens::MoveLocalX(gone, 100.f, 0.5f).OnUpdate([&](float) { ++updates; }).OnComplete([&] { ++completions; });
  // A value tween writes nothing to its object, yet the object still owns it and ends it when
  // destroyed.
  Tweens::Value(bg, 0.f, 1.f, 0.5f).OnUpdate([&](float) { ++updates; }).OnComplete([&] { ++completions; });
  engine.Advance(0.1);

  engine.scene().Destroy(gone);
  engine.scene().Destroy(bg);
  engine.Step();  // both are gone at the end of this frame
  // Read after the step, because destruction takes effect at the end of the frame and the tweens
  // may still report once within it.
  const int updatesBefore = updates;
  engine.Advance(1.0);
  EXPECT_EQ(updates, updatesBefore);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(module->liveCount(), 0);
}

TEST_F(TweenTest, CompletionsRunInStartOrderAfterTheFinalValueIsApplied) {
  GameObject* first = Plain("First");
  GameObject* second = Plain("Second");
  std::vector<std::string> trace;
  Tweens::MoveLocalX(first, 30.f, 0.2f)
      .OnUpdate([&](float v) {
        // The exact comparison works because the last reported value is the target itself.
        if (v == 30.f) trace.push_back("first-final");
      })
      .OnComplete([&] {
        trace.push_back("first-done@" + std::to_string(first->transform().localPosition().x));
        // A follow-up started from a callback: its start value shows in this same frame.
        Tweens::MoveLocalX(first, 0.f, 0.1f).From(50.f).OnComplete([&] { trace.push_back("chain-done"); });
      });
  Tweens::MoveLocalX(second, 30.f, 0.2f).OnComplete([&] { trace.push_back("second-done"); });

  Frames(12);  // 0.2 s
  EXPECT_EQ(trace, (std::vector<std::string>{"first-final", "first-done@30.000000", "second-done"}));
  EXPECT_EQ(first->transform().localPosition().x, 50.f);
  EXPECT_EQ(second->transform().localPosition().x, 30.f);

  // The follow-up showed 50 in the frame that started it without using up time, so its full 0.1 s
  // takes six more frames.
  Frames(6);  // 0.1 s
  EXPECT_EQ(trace.back(), "chain-done");
  EXPECT_EQ(first->transform().localPosition().x, 0.f);
}

TEST_F(TweenTest, ZeroDurationReachesItsEndOnItsFirstUpdate) {
  GameObject* bar = Plain("Timer");
  std::vector<float> values;
  int completions = 0;
  // Started inside Update, where a tween with a duration would only show its start value. A zero
  // duration finishes in that same frame.
  RunInUpdate([&] {
    Tweens::Value(bar, 555.f, 0.f, 0.f).OnUpdate([&](float v) { values.push_back(v); }).OnComplete([&] {
      ++completions;
    });
    Tweens::MoveLocalX(bar, -5.f, 0.f);
  });
  // Only the end is reported, never 555. Dividing elapsed time by duration would be 0 / 0 here, so
  // this case has to be handled apart.
  EXPECT_EQ(values, (std::vector<float>{0.f}));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(bar->transform().localPosition().x, -5.f);
  EXPECT_FALSE(Tweens::IsTweening(bar));
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTarget) {
  GameObject* a = Plain("A");
  int updates = 0, completions = 0;
  Tweens::Value(a, 0.f, 1.f, 1.f)
      .SetEase(Ease::Linear)
      .OnUpdate([&](float v) {
        ++updates;
        // The kill calls this same callback again with the end value 1, which is also above 0.31
        // and asks for another kill. That nested call must not complete the tween again or recurse
        // without end.
        if (v > 0.31f) Tweens::Kill(a, true);  // completes every tween of the target, this one included
      })
      .OnComplete([&] { ++completions; });
  engine.Advance(1.0);
  // The jump to the end reports 1 once more, then the tween is over.
  EXPECT_EQ(updates, 19 + 1);  // 19/60 s is the first step past 0.31
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Tweens::IsTweening(a));
}

TEST_F(TweenTest, MisuseIsLoggedAndHarmless) {
  GameObject* a = Plain("A", 10.f);
  Log::ResetCounts();
  Tween dead = Tweens::MoveLocalX(nullptr, 1.f, 1.f);
  EXPECT_FALSE(dead.IsAlive());
  // These calls log nothing either: the error count below has no room for them.
  dead.From(3.f).SetEase(Ease::Linear).OnComplete([] {});  // no-ops
  Tween plain = Tweens::MoveAnchored(a, {1.f, 1.f}, 1.f);  // a plain object has no rectangle
  EXPECT_FALSE(plain.IsAlive());
  // A start value of the wrong shape is refused; the tween still runs from the current x.
  Tween wrong = Tweens::MoveLocalX(a, 20.f, 0.1f).From(Vector3{0.f, 0.f, 0.f}).SetEase(Ease::Linear);
  EXPECT_TRUE(wrong.IsAlive());
  // One error each for the null target, the object without a rectangle and the start value of the
  // wrong shape.
  EXPECT_EQ(Log::Count(LogLevel::Error), 3);
  Frames(3);
  // Three frames are 0.05 s, half of the duration, so x is half way from 10 to 20. The refused
  // start value would have put it at 10 only by starting from 0.
  EXPECT_NEAR(a->transform().localPosition().x, 15.f, 1e-3f);
  Frames(3);
  EXPECT_FALSE(wrong.IsAlive());
  EXPECT_EQ(a->transform().localPosition().x, 20.f);
}

// Covers an engine to which no TweenModule was added: callers get a dead handle they can still
// chain on, and the object stays put.
TEST(TweensWithoutModuleTest, StartingLogsAnErrorAndGivesADeadHandle) {
  Engine engine{std::make_unique<VirtualBackend>()};
  GameObject* a = engine.scene().CreateRoot("A");
  Log::ResetCounts();
  Tween t = Tweens::MoveLocalX(a, 5.f, 0.1f).OnComplete([] {});
  EXPECT_FALSE(t.IsAlive());
  EXPECT_FALSE(Tweens::IsTweening(a));
  EXPECT_EQ(Log::Count(LogLevel::Error), 2);
  engine.Advance(0.5);
  EXPECT_EQ(a->transform().localPosition().x, 0.f);
}

}  // namespace
}  // namespace engine
