/*
 * Couples the shared quit dialog to the game's pause, so the game stands while the question is
 * open, and passes an accepted OK on to the settings menu's restart.
 */
#include "ui/quitconfirm_restart.h"

#include "game/board/game_play.h"
#include "ui/settings.h"

namespace game {

void QuitconfirmRestart::Awake() { instance = this; }

void QuitconfirmRestart::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void QuitconfirmRestart::UIShow() {
  QuitConfirmation::UIShow();
  if (GamePlay* play = GamePlay::instance) play->TogglePauseGame(true);
}

void QuitconfirmRestart::UIHide() {
  QuitConfirmation::UIHide();
  if (GamePlay* play = GamePlay::instance) play->TogglePauseGame(false);
}

void QuitconfirmRestart::OnOkButtonPressed() {
  // A refused OK leaves both dialog and pause unchanged.
  if (!AcceptOk()) return;
  Settings::RestartGame();
}

}  // namespace game
