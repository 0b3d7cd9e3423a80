#include "ui/game_controller.h"

#include <gtest/gtest.h>

#include "../game/game_fixture.h"

namespace game::testing {
namespace {

class WindowStackTest : public GameFixture {
 protected:
  WindowStackTest() {
    shell = engine.scene().CreateRoot("GameController")->AddComponent<GameController>();
  }
  GameController* shell = nullptr;
};

TEST_F(WindowStackTest, AWindowIsPushedOnceAndNeverMoved) {
  EXPECT_EQ(shell->TopWindow(), nullptr);
  engine::GameObject* main = canvas->CreateChild("MainScreen");
  engine::GameObject* settings = canvas->CreateChild("Settings-Screen-GamePlay");
  shell->PushWindow(main);
  shell->PushWindow(gameArea);
  shell->PushWindow(settings);
  shell->PushWindow(gameArea);  // already in: stays where it is
  shell->PushWindow(nullptr);
  ASSERT_EQ(shell->WindowStack.size(), 3u);
  EXPECT_EQ(shell->TopWindow(), settings);
  EXPECT_EQ(shell->WindowStack[1].get(), gameArea);
}

TEST_F(WindowStackTest, ASecondControllerRemovesItself) {
  engine::GameObject* second = engine.scene().CreateRoot("Second");
  second->AddComponent<GameController>();
  engine.Step();
  EXPECT_EQ(GameController::instance, shell);
  EXPECT_EQ(engine.scene().Find("Second"), nullptr);
}

}  // namespace
}  // namespace game::testing
