#include "game/board/game_play.h"

// The bomb and timer modes are built on top of the plain game. Until they are, the bomb step
// and the time bar do nothing, so a bomb or timer game plays like a plain one.

namespace game {

void GamePlay::BombCounter() {}

void GamePlay::SetTimer(std::int32_t timerToIncrease) {}

void GamePlay::RestartTimer(std::int32_t _timerValue) { TimerValue = _timerValue; }

void GamePlay::ResetTime() {}

void GamePlay::BarProgress(float progress) {}

void GamePlay::OnBarCompelete() {}

}  // namespace game
