/*
 * Simulates Escape presses on the scaled clock and checks what the back button manager does with
 * them: the click count, the toast, the scene load and the quit flag. A test first sets an action,
 * then PressAt runs the clock to just before the wanted time and handles the key in the next
 * frame. This lets the cases aim at either side of a five second window boundary. The press text
 * box is driven by fields alone and needs no press.
 */
#include "framework/ui/back_button_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "framework/ui/toast.h"
#include "ui_fixture.h"

namespace zarnith {
namespace {

using testing::InputTest;

class BackButtonTest : public InputTest {
 protected:
  BackButtonManager* manager = BackButtonManager::Instance();

  /// A back press handled in the frame at `seconds` of scaled time.
  void PressAt(double seconds) {
    // Stops one frame short because Key only queues the event and the Step below handles it: for
    // 1.0 the clock runs to about 0.983 first. A time already passed runs no extra frames, so
    // presses must be given in rising order.
    RunUntil(seconds - 1.0 / 60.0);
    Key("Escape");
    engine.Step(1.0 / 60.0);
  }
};

TEST_F(BackButtonTest, ExitShowsTheToastOnTheFirstPressAndQuitsOnTheSecond) {
  BackButtonManager::SetActionExit("");
  PressAt(1.0);
  EXPECT_EQ(BackButtonManager::GetClickCount(), 1);
  EXPECT_TRUE(Toast::IsVisible());
  EXPECT_EQ(Toast::Instance()->text, "Press again to Quit !");
  EXPECT_EQ(Toast::Instance()->_Position, Position::BottomCenter);
  EXPECT_FALSE(engine.quitting());
  PressAt(2.0);
  EXPECT_TRUE(engine.quitting());
}

TEST_F(BackButtonTest, TheFirstToastLastsThreeSeconds) {
  BackButtonManager::SetActionExit("");
  PressAt(1.0);
  // The press at 1.0 plus three seconds puts the hide at 4.0, and the checks sit 0.05 s on either
  // side of it.
  RunUntil(3.95);
  EXPECT_TRUE(Toast::IsVisible());
  RunUntil(4.05);
  EXPECT_FALSE(Toast::IsVisible());
}

struct WindowCase {
  double first;
  double second;
  bool quits;
};

class BackButtonWindowTest : public BackButtonTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(BackButtonWindowTest, TheCountResetsAtFixedWindowsNotAfterThePress) {
  const WindowCase c = GetParam();
  BackButtonManager::SetActionExit("");
  PressAt(c.first);
  EXPECT_EQ(BackButtonManager::GetClickCount(), 1);
  EXPECT_FALSE(engine.quitting());
  PressAt(c.second);
  EXPECT_EQ(engine.quitting(), c.quits);
  // A new window makes the second press count as a first one, so the count is 1 again rather than
  // 2.
  if (!c.quits) {
    EXPECT_EQ(BackButtonManager::GetClickCount(), 1);
    EXPECT_TRUE(Toast::IsVisible());
  }
}

// The window opens at 0 and lasts 5 s; the presses at 4.9 s and 5.1 s fall into two windows.
INSTANTIATE_TEST_SUITE_P(Windows, BackButtonWindowTest,
                         ::testing::Values(WindowCase{4.9, 5.1, false}, WindowCase{4.9, 4.99, true},
                                           WindowCase{0.5, 4.5, true}, WindowCase{5.1, 9.9, true},
                                           WindowCase{9.9, 10.1, false}));

TEST_F(BackButtonTest, AGivenExitMessageIsShownInsteadOfTheDefault) {
  BackButtonManager::SetActionExit("Back again to leave");
  PressAt(0.5);
  EXPECT_EQ(Toast::Instance()->text, "Back again to leave");
}

TEST_F(BackButtonTest, LoadLevelHidesTheToastResetsTheCountAndLoadsOnTheSecondPress) {
  int builds = 0;
  engine::SceneRegistry::Register("BackNext", [&](engine::Scene& scene) {
    ++builds;
    scene.CreateRoot("Next");
  });
  BackButtonManager::SetActionLoadLevel("BackNext", "Press again for the menu");
  PressAt(1.0);
  EXPECT_EQ(Toast::Instance()->text, "Press again for the menu");
  EXPECT_TRUE(Toast::IsVisible());
  PressAt(1.5);
  EXPECT_FALSE(Toast::IsVisible());
  EXPECT_EQ(BackButtonManager::GetClickCount(), 0);
  // The reset also moves the end of the window to five seconds after this press, about 6.5 instead
  // of 5.
  EXPECT_NEAR(manager->time, engine::Time::time + 5.f, 1e-4f);
  Frames(1);
  EXPECT_EQ(builds, 1);
  EXPECT_NE(engine.scene().Find("Next"), nullptr);
  EXPECT_FALSE(engine.quitting());
}

TEST_F(BackButtonTest, AnyActionRunsOnEveryPress) {
  int runs = 0;
  BackButtonManager::SetAction([&] { ++runs; });
  EXPECT_TRUE(static_cast<bool>(manager->Action()));
  PressAt(0.2);
  PressAt(0.4);
  PressAt(0.6);
  EXPECT_EQ(runs, 3);
  // The three presses share one window and a plain action does not reset the count, so it climbs
  // to 3.
  EXPECT_EQ(BackButtonManager::GetClickCount(), 3);
}

TEST_F(BackButtonTest, ThePressTextIsABoxAtTheBottomCentre) {
  manager->showText = true;
  manager->text = "Back";
  Frames(1);
  engine::GameObject* overlay = engine.scene().Find("Back Button Overlay");
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->activeSelf());
  const engine::GameObject* box = overlay->Find("Box");
  // 1080 × 1920 pixels at one unit per pixel around the centre: x 440..640, y 1820..1850.
  EXPECT_EQ(box->transform().size(), (engine::Vector2{200.f, 30.f}));
  // The anchor is the screen centre with y up: the box's middle is at 1820 + 15 = 1835 from the
  // top, which gives 960 - 1835 = -875.
  EXPECT_EQ(box->transform().anchoredPosition(), (engine::Vector2{0.f, 960.f - 1835.f}));
  EXPECT_EQ(box->Find("Text")->GetComponent<engine::Text>()->text, "Back");
  manager->showText = false;
  Frames(1);
  EXPECT_FALSE(overlay->activeSelf());
}

}  // namespace
}  // namespace zarnith
