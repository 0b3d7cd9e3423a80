/*
 * Plays animator states on a virtual engine and checks what each frame shows and when a state
 * counts as finished. States come as a timed function, as an instant action or as keyframe tracks;
 * Play shows the first frame at once and later engine steps carry the state on. The fixture's
 * listener collects the names of finished states, so the tests can check both their order and that
 * each is reported once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class AnimatorTest : public testing::UiFixture {
 protected:
  AnimatorTest() {
    window = canvas->CreateChild("Settings-Screen");
    animator = window->AddComponent<Animator>();
    // Added before any listener of a test. A state that another listener chains to is therefore
    // recorded after the one that led to it.
    animator->onStateFinished.AddListener([this](const std::string& s) { finished.push_back(s); });
  }
  GameObject* window = nullptr;
  Animator* animator = nullptr;
  std::vector<std::string> finished;
};

TEST_F(AnimatorTest, TimedStateStepsEachFrameAndFinishesOnce) {
  std::vector<float> seen;
  animator->AddState("Open-Settings", 0.5f, [&](GameObject& o, float t) {
    EXPECT_EQ(&o, window);
    seen.push_back(t);
  });
  animator->Play("Open-Settings");
  EXPECT_EQ(animator->GetCurrentState(), "Open-Settings");
  // Play itself calls the function, before any engine step. Without this the old pose would stay
  // visible for a frame.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FLOAT_EQ(seen[0], 0.f) << "the first frame shows at once";

  engine.Advance(0.25);
  EXPECT_TRUE(animator->IsPlaying());
  // Half of the 0.5 s duration. One frame is worth about 0.033 here, so the tolerance allows the
  // clock to be one frame off.
  EXPECT_NEAR(seen.back(), 0.5f, 0.05f);
  EXPECT_TRUE(finished.empty());
  engine.Advance(0.3);
  // 0.55 s have passed for a state of 0.5 s; the fraction stops at 1 instead of going past it.
  EXPECT_FLOAT_EQ(seen.back(), 1.f);
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(finished, (std::vector<std::string>{"Open-Settings"}));
  const std::size_t frames = seen.size();
  engine.Advance(0.2);
  EXPECT_EQ(seen.size(), frames) << "a finished state holds its last frame";
  EXPECT_EQ(finished.size(), 1u);
  EXPECT_EQ(animator->GetCurrentState(), "Open-Settings");
}

TEST_F(AnimatorTest, UnscaledStateRunsWhileTheGameIsPaused) {
  // Starting at -1 tells a function that was never called from one that was called with 0.
  float scaled = -1, unscaled = -1;
  Animator* other = canvas->CreateChild("Other")->AddComponent<Animator>();
  other->updateMode = Animator::UpdateMode::UnscaledTime;
  animator->AddState("Fade", 1.f, [&](GameObject&, float t) { scaled = t; });
  other->AddState("Fade", 1.f, [&](GameObject&, float t) { unscaled = t; });
  animator->Play("Fade");
  other->Play("Fade");
  Time::timeScale = 0.f;
  engine.Advance(0.5);
  // Still the 0 that Play wrote: with the scale at zero no game time passes, but the first frame
  // has been shown.
  EXPECT_FLOAT_EQ(scaled, 0.f);
  EXPECT_NEAR(unscaled, 0.5f, 0.02f);
}

TEST_F(AnimatorTest, KeyframeTracksMoveScaleAndFadeTheirObjects) {
  GameObject* panel = window->CreateChild("Panel");
  auto* group = panel->AddComponent<CanvasGroup>();
  using P = AnimationTrack::Property;
  // The tracks end at different times: the scale holds its last key from 0.2 s on, while the other
  // two run to 0.4 s. An alpha track keeps its value in the first component of the key.
  animator->AddState("Open-Settings",
                     {AnimationTrack{"Panel", P::AnchoredPosition, {{0.f, {-700, 0, 0}}, {0.4f, {0, 0, 0}}}},
                      AnimationTrack{"", P::LocalScale, {{0.f, {0.5f, 0.5f, 1}}, {0.2f, {1, 1, 1}}}},
                      AnimationTrack{"Panel", P::Alpha, {{0.f, {0, 0, 0}}, {0.4f, {1, 0, 0}}}}});
  animator->Play("Open-Settings");
  EXPECT_FLOAT_EQ(panel->transform().anchoredPosition().x, -700.f);
  EXPECT_FLOAT_EQ(window->transform().localScale().x, 0.5f);
  engine.Advance(0.2);
  // Half way between the keys. One frame moves the panel by about 29 units, which the tolerance of
  // 30 just covers.
  EXPECT_NEAR(panel->transform().anchoredPosition().x, -350.f, 30.f);
  EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
  EXPECT_NEAR(window->transform().localScale().x, 1.f, 0.01f);
  engine.Advance(0.3);
  EXPECT_FLOAT_EQ(panel->transform().anchoredPosition().x, 0.f);
  EXPECT_FLOAT_EQ(group->alpha, 1.f);
  EXPECT_EQ(finished, (std::vector<std::string>{"Open-Settings"}));
}

TEST_F(AnimatorTest, InstantStatesAndReplayAndChaining) {
  int opened = 0;
  animator->AddState("Idle", [&](GameObject&) { ++opened; });
  animator->AddState("Close", 0.1f, [](GameObject&, float) {});
  // A listener may chain the next state.
  animator->onStateFinished.AddListener([&](const std::string& s) {
    if (s == "Close") animator->Play("Idle");
  });
  animator->Play("Idle");
  // An instant state runs its action during Play, but its finish is reported by a later step.
  EXPECT_EQ(opened, 1);
  engine.Step();
  EXPECT_EQ(finished, (std::vector<std::string>{"Idle"}));
  animator->Play("Close");
  engine.Advance(0.2);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(animator->GetCurrentState(), "Idle");
  engine.Step();
  EXPECT_EQ(finished, (std::vector<std::string>{"Idle", "Close", "Idle"}));
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndChangesNothing) {
  animator->AddState("Open", 1.f, [](GameObject&, float) {});
  animator->Play("Open");
  Log::ResetCounts();
  const LogLevel level = Log::Level();
  // Keeps the expected error out of the test output. The count still goes up at this level, and
  // the old level is put back because it is shared by all tests.
  Log::SetLevel(LogLevel::Silent);
  animator->Play("Missing");
  Log::SetLevel(level);
  EXPECT_EQ(Log::Count(LogLevel::Error), 1);
  EXPECT_EQ(animator->GetCurrentState(), "Open");
  EXPECT_TRUE(animator->IsPlaying());
}

}  // namespace
}  // namespace engine
