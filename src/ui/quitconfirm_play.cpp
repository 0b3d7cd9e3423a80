/*
 * Adds pausing to the shared quit dialog and, on OK, takes the player from the running game back
 * to the main screen. The pause follows the dialog: UIShow sets it and UIHide lifts it.
 */
#include "ui/quitconfirm_play.h"

#include "game/board/game_play.h"
#include "game/board/hex_tray_manager.h"
#include "game/state/game_data_manager.h"
#include "ui/main_screen.h"

namespace game {

void QuitconfirmPlay::Awake() { instance = this; }

void QuitconfirmPlay::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void QuitconfirmPlay::UIShow() {
  QuitConfirmation::UIShow();
  if (GamePlay* play = GamePlay::instance) play->TogglePauseGame(true);
}

void QuitconfirmPlay::UIHide() {
  QuitConfirmation::UIHide();
  if (GamePlay* play = GamePlay::instance) play->TogglePauseGame(false);
}

void QuitconfirmPlay::OnOkButtonPressed() {
  // A refused gate must leave the game untouched, since the steps below wipe it.
  if (!AcceptOk()) return;
  if (GameDataManager* document = GameDataManager::instance) document->ResetGameData();
  if (HexTrayManager* tray = HexTrayManager::instance) tray->ResetGame();
  if (GamePlay* play = GamePlay::instance) play->ReSetGameUI();
  if (MainScreen* home = MainScreen::instance) home->UIShow();
}

}  // namespace game
