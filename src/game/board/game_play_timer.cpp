#include "engine/tween/tweens.h"
#include "game/board/game_play.h"
#include "game/common/localized_text.h"
#include "rules/timer_rules.h"
#include "services/take_shot.h"

namespace game {
namespace {
constexpr engine::Color kBarGreen = engine::Color::FromBytes(60, 156, 15);
constexpr engine::Color kBarRed = engine::Color::FromBytes(218, 46, 46);
}  // namespace

void GamePlay::SetTimer(std::int32_t timerToIncrease) {
  if (GamePlayMode != GameMode::timer) return;
  engine::Tweens::Kill(gameObject());
  TimerValue = rules::timer::AddSeconds(TimerValue, timerToIncrease, TotalTimerValue);
  const float width = rules::timer::BarWidth(TimerValue, TotalTimerValue);
  if (Timer) Timer->transform().sizeDelta.x = width;
  // The restarts that lead to the main screen or follow the game-over screen set the bar up
  // for the next game, but nothing may run out while no game is being played.
  if (!gameInPlay_) return;
  countdown_ = engine::Tweens::Value(gameObject(), width, 0.f, static_cast<float>(TimerValue))
                   .OnUpdate([this](float progress) { BarProgress(progress); })
                   .OnComplete([this] { OnBarCompelete(); });
}

double GamePlay::SecondsUntilTimeOut() const {
  if (countdown_.IsAlive()) return countdown_.SecondsLeft();
  return TimerValue;
}

void GamePlay::RestartTimer(std::int32_t _timerValue) {
  engine::Tweens::Kill(gameObject());
  TimerValue = _timerValue;
  SetTimer(0);
}

void GamePlay::ResetTime() {
  if (GamePlayMode != GameMode::timer) return;
  TimerValue = rules::timer::kFullTime;
  SetTimer(0);
}

void GamePlay::BarProgress(float progress) {
  if (BarImage) BarImage->color = rules::timer::BarIsGreen(progress) ? kBarGreen : kBarRed;
  if (Timer) Timer->transform().sizeDelta.x = progress;
  TimerValue = rules::timer::SecondsAt(progress, TotalTimerValue);
}

void GamePlay::OnBarCompelete() {
  // Time is up: nothing more is picked up or dropped, but a piece already dropped plays out
  // its clearing and scores before the game ends, so the end shows its final score.
  gameInPlay_ = false;
  DropHeldPiece();
  StartCoroutine("EndOnTimeAfterMoves", EndOnTimeAfterMoves());
}

engine::Routine GamePlay::EndOnTimeAfterMoves() {
  while (PlacementInFlight()) co_await engine::NextFrame();
  StartGameOver("TipsTimeOut");
}

void GamePlay::EndGameInPlay() {
  gameInPlay_ = false;
  DropHeldPiece();
  if (GamePlayMode == GameMode::timer) engine::Tweens::Kill(gameObject());
}

}  // namespace game
