/*
 * Checks the countdown of timer mode, seen through the width and colour of the time bar, the whole
 * seconds in TimerValue and the game over at zero. OpenTimerGame notes the start time in started
 * before UIShow begins the countdown, and Elapsed measures from there, so a test that begins
 * another game must set started again. The bar is 555 wide at the full 120 seconds, and while it
 * runs the seconds follow from its width.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../../common/scene_game_test.h"
#include "engine/core/time.h"
#include "game/common/localized_text.h"

namespace game::testing {
namespace {

const engine::Color kGreen = engine::Color::FromBytes(60, 156, 15);
const engine::Color kRed = engine::Color::FromBytes(218, 46, 46);

class TimerTest : public SceneGameTest {
 protected:
  /// Opens a timer game; the countdown counts from the frame before, `started`.
  void OpenTimerGame() {
    GamePlay::GamePlayMode = GameMode::timer;
    started = engine::Time::preciseTime;
    controller->UIShow();
  }
  [[nodiscard]] float Width() const { return timerBar->transform().sizeDelta.x; }
  [[nodiscard]] engine::Color BarColour() const { return timerBar->GetComponent<engine::Image>()->color; }
  [[nodiscard]] double Elapsed() const { return engine::Time::preciseTime - started; }

  double started = 0;
};

TEST_F(TimerTest, TheBarShowsOnlyInTimerModeAndStartsFullAndGreen) {
  OpenTimerGame();
  engine.Step();
  EXPECT_TRUE(timerBar->parent()->activeSelf());
  EXPECT_NEAR(Width(), 555.f, 1.f);
  EXPECT_TRUE(engine::ColorsEqual(BarColour(), kGreen));
  EXPECT_EQ(controller->TimerValue, 119) << "whole seconds, truncated";
  GamePlay::GamePlayMode = GameMode::hex;
  controller->ReSetGameUI();
  EXPECT_FALSE(timerBar->parent()->activeSelf());
}

TEST_F(TimerTest, TheBarEasesOutOverTheRemainingTimeAndTheSecondsFollowIt) {
  OpenTimerGame();
  for (double until : {1.0, 6.0, 20.0, 45.0}) {
    while (Elapsed() < until - 1e-9) engine.Step();
    SCOPED_TRACE(Elapsed());
    // The width halves every 12 seconds: at 12 s the bar would be 277.5 wide and show 60, although
    // 108 of the 120 seconds remain.
    const double expected = 555.0 * std::exp2(-10.0 * Elapsed() / 120.0);
    EXPECT_NEAR(Width(), expected, 0.01);
    EXPECT_EQ(controller->TimerValue, static_cast<int>(120.f * Width() / 555.f));
  }
}

TEST_F(TimerTest, TheBarTurnsRedTheFirstTimeItIsAt150OrLess) {
  OpenTimerGame();
  float previous = 555.f;
  // By the same curve the bar passes 150 after about 22.6 s. The colour is checked in every frame
  // before that, so an early change fails too.
  while (Width() > 150.f) {
    previous = Width();
    engine.Step();
    if (Width() > 150.f) {
      ASSERT_TRUE(engine::ColorsEqual(BarColour(), kGreen)) << Width();
    }
  }
  EXPECT_GT(previous, 150.f);
  EXPECT_TRUE(engine::ColorsEqual(BarColour(), kRed)) << Width();
}

TEST_F(TimerTest, ARestartedCountdownRunsFromTheGivenSeconds) {
  OpenTimerGame();
  engine.Advance(2.0);
  // 60 of 120 seconds give half the full width, 555 * 60 / 120 = 277.5, set at once without a
  // frame.
  controller->RestartTimer(60);
  EXPECT_FLOAT_EQ(Width(), 277.5f);
  engine.Step();
  EXPECT_LT(Width(), 277.5f);
  engine.Advance(60.0);
  EXPECT_FLOAT_EQ(Width(), 0.f);
  EXPECT_EQ(controller->TimerValue, 0);
  EXPECT_EQ(reasonText->text, LocalizedText("TipsTimeOut"));
}

TEST_F(TimerTest, AStoredTimeOfZeroEndsTheGameAtOnce) {
  OpenTimerGame();
  engine.Step();
  controller->RestartTimer(0);
  engine.Step();
  EXPECT_EQ(reasonText->text, LocalizedText("TipsTimeOut"));
  engine.Advance(0.2);
  EXPECT_NE(shot->capturedScreenshot, nullptr);
}

TEST_F(TimerTest, SetTimerAddsClampedSecondsAndDoesNothingOutsideTimerMode) {
  GamePlay::GamePlayMode = GameMode::hex;
  controller->UIShow();
  controller->TimerValue = 50;
  controller->SetTimer(10);
  EXPECT_EQ(controller->TimerValue, 50);
  OpenTimerGame();
  controller->TimerValue = 100;
  // 100 + 30 is held at the full 120, and taking 200 from that is held at 0.
  controller->SetTimer(30);
  EXPECT_EQ(controller->TimerValue, 120);
  EXPECT_FLOAT_EQ(Width(), 555.f);
  controller->SetTimer(-200);
  EXPECT_EQ(controller->TimerValue, 0);
}

TEST_F(TimerTest, PausingFreezesTheBarAndResumingRunsOnFromTheSameWidth) {
  OpenTimerGame();
  engine.Advance(3.0);
  controller->TogglePauseGame(true);
  const float frozen = Width();
  engine.Advance(10.0);
  EXPECT_FLOAT_EQ(Width(), frozen);
  controller->TogglePauseGame(false);
  engine.Step();
  EXPECT_LT(Width(), frozen);
  // Had the ten paused seconds counted, the bar would have dropped from about 467 to 262, far more
  // than the 1 allowed here.
  EXPECT_GT(Width(), frozen - 1.f) << "it goes on where it stopped";
}

TEST_F(TimerTest, NoCountdownRunsOnceTheGameIsLeftOrOver) {
  struct Case {
    const char* what;
    void (*leave)(SceneGame&);
  };
  const Case cases[] = {
      // Home from the quit-to-home dialog: the game is wiped and the screen set up again.
      {"home",
       [](SceneGame& s) {
         s.document->ResetGameData();
         s.trayManager->ResetGame();
         s.controller->ReSetGameUI();
       }},
      // The game-over screen opened: the time is set back to full.
      {"game over",
       [](SceneGame& s) {
         s.controller->StartCoroutine("LoadGameOver", s.controller->LoadGameOver("over"));
         s.engine.Advance(3.5);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenTimerGame();
    engine.Advance(5.0);
    c.leave(*this);
    EXPECT_FLOAT_EQ(Width(), 555.f);
    EXPECT_EQ(controller->TimerValue, 120);
    // Closes the screen opened by the game-over case, so that an active one at the end can only
    // come from a countdown still running.
    gameOver->UIHide();
    // 125 s outlast a full countdown of 120, so one left running would have reached zero by then.
    engine.Advance(125.0);
    EXPECT_FLOAT_EQ(Width(), 555.f) << "the bar stands still";
    EXPECT_FALSE(gameOver->GameOverUI->activeSelf()) << "no game over from outside a game";
  }
}

TEST_F(TimerTest, ARestartStartsTheNextGameFromTheFullTime) {
  OpenTimerGame();
  engine.Advance(30.0);
  ASSERT_LT(controller->TimerValue, 120);
  document->ResetGameData();
  trayManager->ResetGame();
  // Elapsed must count from the second game; the 30 s of the first would give a much too narrow
  // bar.
  started = engine::Time::preciseTime;
  controller->UIShow();
  EXPECT_FLOAT_EQ(Width(), 555.f);
  engine.Advance(1.0);
  EXPECT_NEAR(Width(), 555.0 * std::exp2(-10.0 * Elapsed() / 120.0), 0.01);
}

}  // namespace
}  // namespace game::testing
