#include "ui/timer_clock.h"

#include <algorithm>
#include <cmath>

#include "game/board/game_play.h"

namespace game {

std::string TimerClock::MinutesSeconds(std::int32_t seconds) {
  seconds = std::max(seconds, 0);
  const std::int32_t rest = seconds % 60;
  // 125 gives 2 and 5, so the zero is inserted: "2:05".
  return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

void TimerClock::LateUpdate() {
  const GamePlay* controller = GamePlay::instance;
  engine::Text* text = label.get();
  if (!controller || !text || GamePlay::GamePlayMode != GameMode::timer) return;
  // The seconds until the game ends, counted up to the next whole second as clocks count
  // down: 2:00 at the start, 0:00 only when the time is up. The bar's own seconds ease.
  const auto seconds = static_cast<std::int32_t>(std::ceil(controller->SecondsUntilTimeOut() - 1e-6));
  if (seconds == shown_) return;
  shown_ = seconds;
  text->text = MinutesSeconds(shown_);
}

void TimerClock::OnApplicationFocus(bool hasFocus) {
  unfocused_ = !hasFocus;
  Follow();
}

void TimerClock::OnApplicationPause(bool paused) {
  minimised_ = paused;
  Follow();
}

void TimerClock::Follow() {
  GamePlay* controller = GamePlay::instance;
  if (!controller) return;
  // Both flags must clear before the game resumes.
  const bool away = unfocused_ || minimised_;
  if (away && !heldByUs_) {
    // Only a running countdown: one the menu or a dialog holds stays theirs to release.
    if (GamePlay::GamePlayMode != GameMode::timer || !controller->IsGameInPlay() || controller->isGamePaused) return;
    controller->TogglePauseGame(true);
    heldByUs_ = true;
  } else if (!away && heldByUs_) {
    heldByUs_ = false;
    // If something else has already resumed the game, only our claim is dropped.
    if (controller->isGamePaused) controller->TogglePauseGame(false);
  }
}

}  // namespace game
