/*
 * Tests the game controller's window stack, launch count, back key and single instance on the bare
 * interface of ShellFixture. Each test starts from cleared preferences, a hidden quit dialog and
 * one controller that has lived through one frame. Injected key events take effect only when the
 * engine steps, so the tests are exact about the frames and the time between presses.
 */
#include "ui/game_controller.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "shell_fixture.h"
#include "ui/quitconfirm_game.h"

namespace game::testing {
namespace {

class GameControllerTest : public ShellFixture {
 protected:
  void SetUp() override {
    // Cleared before the controller exists, because its start-up writes the launch count that a
    // test expects to be 1.
    engine::PlayerPrefs::DeleteAll();
    dialog = canvas->CreateChild("Quit-Confirm-Game")->AddComponent<QuitconfirmGame>();
    dialog->MainUI = dialog->gameObject()->CreateChild("MainUI");
    dialog->MainUI->SetActive(false);
    controller = engine->scene().CreateRoot("GameController")->AddComponent<GameController>();
    engine->Step();
  }
  QuitconfirmGame* dialog = nullptr;
  GameController* controller = nullptr;
};

TEST_F(GameControllerTest, AWindowIsPushedOnlyTheFirstTime) {
  EXPECT_EQ(controller->TopWindow(), nullptr) << "an empty stack has no top";
  engine::GameObject* main = canvas->CreateChild("MainScreen");
  engine::GameObject* play = canvas->CreateChild("GamePlay");
  engine::GameObject* menu = canvas->CreateChild("Settings-Screen-GamePlay");
  controller->PushWindow(main);
  controller->PushWindow(play);
  controller->PushWindow(menu);
  // A stack that moved a known window up would end with main on top; menu must stay there.
  controller->PushWindow(play);
  controller->PushWindow(main);
  controller->PushWindow(nullptr);
  ASSERT_EQ(controller->WindowStack.size(), 3u);
  EXPECT_EQ(controller->WindowStack[0].get(), main);
  EXPECT_EQ(controller->WindowStack[1].get(), play);
  EXPECT_EQ(controller->TopWindow(), menu) << "a window already in the stack is not moved";
}

TEST_F(GameControllerTest, EveryLaunchIsCountedAndTheFrameRateCapped) {
  // The default of -1 shows a missing key, which getLaunchCount would hide by reading it as 1.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LaunchCount", -1), 1) << "the first launch";
  EXPECT_EQ(GameController::getLaunchCount(), 1);
  EXPECT_EQ(engine::Application::targetFrameRate, 60);
  engine::PlayerPrefs::DeleteKey("LaunchCount");
  EXPECT_EQ(GameController::getLaunchCount(), 1) << "no count reads as 1";
  // With no key stored the first update writes 1 and the second 2, so a missing count is 1 to read
  // but 0 to add to.
  GameController::UpdateLaunchFrequency();
  GameController::UpdateLaunchFrequency();
  EXPECT_EQ(GameController::getLaunchCount(), 2);
  engine::PlayerPrefs::SetInt("LaunchCount", std::numeric_limits<int>::max());
  GameController::UpdateLaunchFrequency();
  EXPECT_EQ(GameController::getLaunchCount(), std::numeric_limits<int>::max()) << "the count saturates";
}

TEST_F(GameControllerTest, TheBackKeyOpensTheQuitDialogThroughTheGate) {
  PressKey("Escape");
  engine->Step();
  EXPECT_TRUE(dialog->MainUI->activeSelf());
  EXPECT_EQ(dialog->gameObject()->GetSiblingIndex(), canvas->childCount() - 1);
  EXPECT_FALSE(InputManager::isTouchAvailable) << "the back key took the gate";
  dialog->MainUI->SetActive(false);
  engine->Advance(0.3);
  PressKey("Escape");
  engine->Step();
  EXPECT_FALSE(dialog->MainUI->activeSelf()) << "a second back key within 0.5 s does nothing";
  // The third press comes about 0.87 s after the first, and over 0.5 s after the refused one.
  engine->Advance(0.5);
  PressKey("Escape");
  engine->Step();
  EXPECT_TRUE(dialog->MainUI->activeSelf());
}

TEST_F(GameControllerTest, ABackKeyInAFrameWithoutAFixedStepIsNotLost) {
  // Frames of 1/60 s against fixed steps of 0.02 s: one frame in six runs no step. Each
  // round takes 43 frames, so the six rounds press the key in all six frames of the pattern.
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    engine->Advance(0.6);
    dialog->MainUI->SetActive(false);
    PressKey("Escape");
    engine->Step();
    EXPECT_TRUE(dialog->MainUI->activeSelf());
    // With 36 frames in Advance, one in PressKey and one after it, these make 43 = 7 × 6 + 1, so
    // the press moves one frame along the pattern each round; 42 would hit the same frame every
    // time.
    for (int i = 0; i < 5; ++i) engine->Step();
  }
}

// Counts the fixed steps run, to tell a frame that ran none.
class FixedStepCount : public engine::Component {
 public:
  void FixedUpdate() override { ++steps; }
  int steps = 0;
};

TEST_F(GameControllerTest, APadBackButtonInAFrameWithoutAFixedStepOpensTheDialogOnce) {
  auto* count = engine->scene().CreateRoot("Steps")->AddComponent<FixedStepCount>();
  engine->Advance(0.6);
  // A frame far shorter than a fixed step runs none.
  for (int i = 0; i < 3; ++i) {
    const int before = count->steps;
    // Five such frames fill one 0.02 s fixed step, so if the first runs a step the second runs
    // none.
    engine->Step(0.004);
    if (count->steps == before) break;
  }
  engine::PlatformEvent press;
  press.kind = engine::PlatformEvent::Kind::KeyDown;
  press.key = "Pad b";
  backend->Inject(press);
  const int stepsBefore = count->steps;
  engine->Step(0.004);
  ASSERT_EQ(count->steps, stepsBefore) << "the press lands in a frame without a fixed step";
  press.kind = engine::PlatformEvent::Kind::KeyUp;
  backend->Inject(press);
  engine->Step();
  EXPECT_TRUE(dialog->MainUI->activeSelf());
  dialog->MainUI->SetActive(false);
  // Long enough for the 0.5 s wait to end, so that a press handled twice would open the dialog
  // again and be seen.
  engine->Advance(1.0);
  EXPECT_FALSE(dialog->MainUI->activeSelf()) << "one press opens it once";
}

TEST_F(GameControllerTest, ASecondControllerRemovesItsOwnObject) {
  engine->scene().CreateRoot("GameController2")->AddComponent<GameController>();
  engine->Step();
  EXPECT_EQ(GameController::instance, controller);
  EXPECT_EQ(engine->scene().Find("GameController2"), nullptr);
  EXPECT_EQ(GameController::getLaunchCount(), 1) << "the removed controller counts no launch";
}

}  // namespace
}  // namespace game::testing
