/*
 * Quits the application after an accepted OK, through a delayed call by name.
 */
#include "ui/quitconfirm_game.h"

#include "engine/platform/application.h"

namespace game {

QuitconfirmGame::QuitconfirmGame() {
  // Invoke looks the method up by this string, so both spellings must match.
  RegisterInvokable("QuitGame", [this] { QuitGame(); });
}

void QuitconfirmGame::Awake() { instance = this; }

void QuitconfirmGame::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void QuitconfirmGame::OnOkButtonPressed() {
  if (AcceptOk()) Invoke("QuitGame", 0.4f);
}

void QuitconfirmGame::QuitGame() { engine::Application::Quit(); }

}  // namespace game
