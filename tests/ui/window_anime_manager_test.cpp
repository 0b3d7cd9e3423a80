/*
 * Follows a window's panel and dimmer through opening, closing and reopening, frame by frame. The
 * fixture authors the panel at an off-centre rest and steps once so the manager can start from it.
 * The slide and the fade run on real time while the final hiding runs on game time, so the tests
 * check positions, alpha and the active flag separately.
 */
#include "ui/window_anime_manager.h"

#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace game::testing {
namespace {

class WindowAnimeManagerTest : public ShellFixture {
 protected:
  void SetUp() override {
    window = canvas->CreateChild("Window");
    window->transform().Stretch();
    dimmer = window->CreateChild("Dimmer")->AddComponent<engine::Image>();
    dimmer->gameObject()->transform().Stretch();
    // Alpha starts at zero; the three unequal channels would expose a fade that changed the colour
    // itself.
    dimmer->color = {0.1f, 0.2f, 0.3f, 0.f};
    panel = window->CreateChild("Panel");
    panel->transform().Place({0.5f, 0.5f}, {kRestX, kRestY}, {800.f, 900.f});
    anime = window->AddComponent<WindowAnimeManager>();
    anime->MainUI = window;
    anime->WindowUI = panel;
    anime->MainUIBG = dimmer;
    engine->Step();
  }

  void Show() {
    // Closing deactivates the window, so it has to be active again before the animation is
    // started.
    window->SetActive(true);
    anime->ShowWindowAnime();
  }

  float PanelX() const { return panel->transform().anchoredPosition().x; }

  static constexpr float kRestX = 40.f;
  static constexpr float kRestY = 120.f;
  engine::GameObject* window = nullptr;
  engine::GameObject* panel = nullptr;
  engine::Image* dimmer = nullptr;
  WindowAnimeManager* anime = nullptr;
};

TEST_F(WindowAnimeManagerTest, ShowHideShowSlidesInToTheSameRestAndFadesTheDimmer) {
  // The second round catches a rest position that drifts, such as one taken from a panel still in
  // motion.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Show();
    // A frame of zero length applies the starting values without moving the panel on from them.
    engine->Step(0.0);
    EXPECT_FLOAT_EQ(PanelX(), -700.f) << "the panel starts at local x -700";
    EXPECT_FLOAT_EQ(dimmer->color.a, 0.f);
    float farthest = -700.f;
    for (int i = 0; i < 21; ++i) {
      engine->Step();
      // The overshoot is over by the time the panel settles, so the farthest point must be tracked
      // on each frame.
      farthest = std::max(farthest, PanelX());
      EXPECT_FLOAT_EQ(panel->transform().anchoredPosition().y, kRestY) << "only x moves";
    }
    EXPECT_GT(farthest, kRestX + 1.f) << "ease-out-back overshoots the rest";
    EXPECT_FLOAT_EQ(PanelX(), kRestX);
    EXPECT_FLOAT_EQ(dimmer->color.a, 0.7f);
    EXPECT_FLOAT_EQ(dimmer->color.r, 0.1f) << "the fade keeps the dimmer's colour";

    anime->HideWindowAnime();
    engine->Advance(0.2);
    EXPECT_GT(PanelX(), kRestX - 200.f) << "ease-in-back first pulls back";
    EXPECT_TRUE(window->activeSelf());
    // Together with the 0.2 s above this makes 0.36 s, just past the hiding at 0.35 s.
    engine->Advance(0.16);
    EXPECT_FALSE(window->activeSelf()) << "hidden after 0.35 s";
    EXPECT_FLOAT_EQ(dimmer->color.a, 0.f);
    EXPECT_FLOAT_EQ(PanelX(), kRestX) << "the hidden panel is back where it rests";
    // The slide-out lasts longer than the window stays visible, so its remaining part must not
    // move the panel after the reset.
    engine->Advance(0.5);
    EXPECT_FLOAT_EQ(PanelX(), kRestX) << "the rest of the slide-out does not carry it away";
  }
}

TEST_F(WindowAnimeManagerTest, TheAnimationsRunWhileTheGameClockStands) {
  engine::Time::timeScale = 0.f;
  Show();
  engine->Advance(0.4);
  EXPECT_FLOAT_EQ(PanelX(), kRestX);
  EXPECT_FLOAT_EQ(dimmer->color.a, 0.7f);
  anime->HideWindowAnime();
  engine->Advance(0.6);
  EXPECT_FLOAT_EQ(dimmer->color.a, 0.f);
  EXPECT_TRUE(window->activeSelf()) << "the window is hidden on game time";
  // Time spent at scale zero did not count towards hiding, so 0.4 s of running clock are needed to
  // pass the 0.35 s.
  engine::Time::timeScale = 1.f;
  engine->Advance(0.4);
  EXPECT_FALSE(window->activeSelf());
}

TEST_F(WindowAnimeManagerTest, AWindowReopenedWhileClosingStaysOpenAtItsRest) {
  Show();
  engine->Advance(0.4);
  anime->HideWindowAnime();
  engine->Advance(0.2);
  // Reopened at 0.2 s, with the hiding still 0.15 s away. The later 0.6 s run past that moment, so
  // the pending hiding must have been cancelled.
  Show();
  engine->Advance(0.6);
  EXPECT_TRUE(window->activeSelf());
  EXPECT_FLOAT_EQ(PanelX(), kRestX);
  EXPECT_FLOAT_EQ(dimmer->color.a, 0.7f);
}

TEST_F(WindowAnimeManagerTest, AWindowWithoutPanelOrDimmerOnlyShowsAndHides) {
  // The fixture keeps its own pointers to both objects, so it can still see that neither was
  // touched.
  anime->WindowUI = nullptr;
  anime->MainUIBG = nullptr;
  Show();
  engine->Advance(0.4);
  EXPECT_FLOAT_EQ(PanelX(), kRestX);
  EXPECT_FLOAT_EQ(dimmer->color.a, 0.f);
  anime->HideWindowAnime();
  engine->Advance(0.4);
  EXPECT_FALSE(window->activeSelf());
}

}  // namespace
}  // namespace game::testing
