/*
 * Checks the input gate: a press that passes it switches touch input off for a while, and button
 * presses in that time are dropped. The tests go in through taps on buttons whose handlers ask
 * PassesInputGate, or call the gate directly, and watch isTouchAvailable and the event system's
 * enabled flag. The gate's timer moves with engine time, so a wait is an Advance of the virtual
 * clock.
 */
#include "ui/input_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "shell_fixture.h"

namespace game::testing {
namespace {

class InputManagerTest : public ShellFixture {
 protected:
  void SetUp() override {
    // Two gated buttons side by side, as two buttons of one screen.
    MakeButton("Left", {-300.f, 0.f}, {400.f, 400.f}, [this] {
      if (PassesInputGate()) ++leftPresses;
    });
    MakeButton("Right", {300.f, 0.f}, {400.f, 400.f}, [this] {
      if (PassesInputGate()) ++rightPresses;
    });
    // This button asks for a block of 1 s instead of the default. The three rectangles do not
    // overlap: Left covers x -500 to -100 and Right 100 to 500, both up to y 200, while Menu
    // starts at y 500, so a tap reaches one button.
    MakeButton("Menu", {0.f, 600.f}, {400.f, 200.f}, [this] {
      if (PassesInputGate(1.f)) ++menuPresses;
    });
    engine->Step();
  }
  int leftPresses = 0;
  int rightPresses = 0;
  int menuPresses = 0;
};

TEST_F(InputManagerTest, ASecondPressWithinTheBlockIsDroppedAndOneAfterItActs) {
  struct Case {
    const char* what;
    double wait;
    int expectedRight;
  };
  const Case cases[] = {
      {"at once", 0.0, 0}, {"0.3 s later", 0.3, 0}, {"0.48 s later", 0.48, 0}, {"0.5 s later", 0.5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    leftPresses = rightPresses = 0;
    Tap({-300.f, 0.f});
    EXPECT_EQ(leftPresses, 1);
    EXPECT_FALSE(InputManager::isTouchAvailable);
    EXPECT_FALSE(eventSystem->enabled()) << "a block switches the whole event system off";
    engine->Advance(c.wait);
    Tap({300.f, 0.f});
    EXPECT_EQ(rightPresses, c.expectedRight);
    // Longer than the block the right button may just have started, so the next case begins with
    // input on.
    engine->Advance(1.1);
    ASSERT_TRUE(InputManager::isTouchAvailable);
  }
}

TEST_F(InputManagerTest, TheMenuButtonBlocksForASecond) {
  Tap({0.f, 600.f});
  EXPECT_EQ(menuPresses, 1);
  // 0.7 s is past the default block of 0.5 s, so the tap is refused only if the longer one was
  // used. A refused tap does not restart the block: the one 0.3 s later acts.
  engine->Advance(0.7);
  Tap({300.f, 0.f});
  EXPECT_EQ(rightPresses, 0) << "0.7 s after the menu button input is still off";
  engine->Advance(0.3);
  Tap({300.f, 0.f});
  EXPECT_EQ(rightPresses, 1);
}

TEST_F(InputManagerTest, ANewBlockReplacesThePendingOne) {
  // Left alone, this block would end at 0.5 s. The second begins at 0.3 s and ends at 0.8 s, so
  // input is off at 0.7 s and on at 0.82 s.
  gate->DisableTouchForDelay(0.5f);
  engine->Advance(0.3);
  gate->DisableTouchForDelay(0.5f);
  engine->Advance(0.4);
  EXPECT_FALSE(InputManager::isTouchAvailable) << "0.7 s after the first block, 0.4 s after the second";
  engine->Advance(0.12);
  EXPECT_TRUE(InputManager::isTouchAvailable);
  EXPECT_TRUE(eventSystem->enabled());
}

TEST_F(InputManagerTest, AnAskWithoutBlockingChangesNothing) {
  EXPECT_TRUE(gate->canInput(0.5f, false));
  EXPECT_TRUE(InputManager::isTouchAvailable);
  EXPECT_TRUE(eventSystem->enabled());
  gate->DisableTouchForDelay(0.5f);
  EXPECT_FALSE(gate->canInput(0.5f, false));
  EXPECT_FALSE(gate->canInput(0.5f, true));
  engine->Advance(0.52);
  EXPECT_TRUE(gate->canInput(0.5f, false));
}

TEST_F(InputManagerTest, TheBlockRunsOnGameTime) {
  gate->DisableTouchForDelay(0.5f);
  engine::Time::timeScale = 0.f;
  engine->Advance(1.0);
  EXPECT_FALSE(InputManager::isTouchAvailable) << "a stopped game clock holds the block";
  // timeScale is static, so resetting it lets the block run out and also keeps the stopped clock
  // from later tests.
  engine::Time::timeScale = 1.f;
  engine->Advance(0.52);
  EXPECT_TRUE(InputManager::isTouchAvailable);
}

TEST_F(InputManagerTest, TouchesAndTheBackKeyAreRaisedEvenWhileBlocked) {
  std::vector<engine::Vector2> downs, ups;
  int backs = 0;
  // The events are static and the handlers hold references to locals, so they must be removed
  // before the test returns.
  const auto downId = InputManager::OnTouchDownEvent.AddListener([&](engine::Vector2 p) { downs.push_back(p); });
  const auto upId = InputManager::OnTouchUpEvent.AddListener([&](engine::Vector2 p) { ups.push_back(p); });
  const auto backId = InputManager::OnBackButtonPressedEvent.AddListener([&] { ++backs; });
  gate->DisableTouchForDelay(5.f);
  // A frame of 0.02 s always holds exactly one fixed step.
  engine::PlatformEvent press;
  press.kind = engine::PlatformEvent::Kind::Pointer;
  press.pointer = {engine::PointerEvent::Phase::Down, {100.f, 200.f}, 3};
  backend->Inject(press);
  engine->Step(0.02);
  press.pointer = {engine::PointerEvent::Phase::Up, {110.f, 220.f}, 3};
  backend->Inject(press);
  engine::PlatformEvent key;
  key.kind = engine::PlatformEvent::Kind::KeyDown;
  key.key = "Escape";
  backend->Inject(key);
  engine->Step(0.02);
  // Nothing is injected for this step and the key is still down; the counts of one show that
  // nothing is raised twice.
  engine->Step(0.02);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_FLOAT_EQ(downs[0].x, 100.f);
  EXPECT_FLOAT_EQ(downs[0].y, 200.f);
  ASSERT_EQ(ups.size(), 1u);
  EXPECT_FLOAT_EQ(ups[0].x, 110.f);
  EXPECT_EQ(backs, 1);
  InputManager::OnTouchDownEvent.RemoveListener(downId);
  InputManager::OnTouchUpEvent.RemoveListener(upId);
  InputManager::OnBackButtonPressedEvent.RemoveListener(backId);
}

TEST_F(InputManagerTest, ASecondGateRemovesItselfAndTheFirstStaysRegistered) {
  engine::GameObject* second = engine->scene().CreateRoot("InputManager2");
  second->AddComponent<InputManager>();
  engine->Step();
  EXPECT_EQ(InputManager::instance, gate);
  EXPECT_EQ(engine->scene().Find("InputManager2"), nullptr);
}

}  // namespace
}  // namespace game::testing
