#include <algorithm>

#include "engine/tween/tweens.h"
#include "game/board/game_play.h"
#include "game/common/localized_text.h"
#include "services/take_shot.h"

namespace game {
namespace {
constexpr engine::Color kBarGreen = engine::Color::FromBytes(60, 156, 15);
constexpr engine::Color kBarRed = engine::Color::FromBytes(218, 46, 46);
}  // namespace

void GamePlay::SetTimer(std::int32_t timerToIncrease) {
  if (GamePlayMode != GameMode::timer) return;
  engine::Tweens::Kill(gameObject());
  TimerValue = std::clamp(TimerValue + timerToIncrease, 0, TotalTimerValue);
  const float width =
      TotalTimerValue > 0 ? kFullBarWidth * static_cast<float>(TimerValue) / static_cast<float>(TotalTimerValue) : 0.f;
  if (Timer) Timer->transform().sizeDelta.x = width;
  // The restarts that lead to the main screen or follow the game-over screen set the bar up
  // for the next game, but nothing may run out while no game is being played.
  if (!gameInPlay_) return;
  engine::Tweens::Value(gameObject(), width, 0.f, static_cast<float>(TimerValue))
      .OnUpdate([this](float progress) { BarProgress(progress); })
      .OnComplete([this] { OnBarCompelete(); });
}

void GamePlay::RestartTimer(std::int32_t _timerValue) {
  engine::Tweens::Kill(gameObject());
  TimerValue = _timerValue;
  SetTimer(0);
}

void GamePlay::ResetTime() {
  if (GamePlayMode != GameMode::timer) return;
  TimerValue = 120;
  SetTimer(0);
}

void GamePlay::BarProgress(float progress) {
  if (BarImage) BarImage->color = progress > 150.f ? kBarGreen : kBarRed;
  if (Timer) Timer->transform().sizeDelta.x = progress;
  TimerValue = static_cast<std::int32_t>(static_cast<float>(TotalTimerValue) * progress / kFullBarWidth);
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
