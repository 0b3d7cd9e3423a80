/*
 * Holds the opening, closing and gated OK click shared by the quit dialogs; derived classes call
 * AcceptOk first and act only when it answers true.
 */
#include "ui/quit_confirmation.h"

#include "ui/input_manager.h"
#include "ui/sound.h"
#include "ui/window_anime_manager.h"

namespace game {

void QuitConfirmation::UIShow() {
  gameObject()->SetAsLastSibling();
  if (MainUI) MainUI->SetActive(true);
  if (auto* anime = gameObject()->GetComponent<WindowAnimeManager>()) anime->ShowWindowAnime();
}

// Starts the slide-out only; MainUI is not switched off here.
void QuitConfirmation::UIHide() {
  if (auto* anime = gameObject()->GetComponent<WindowAnimeManager>()) anime->HideWindowAnime();
}

bool QuitConfirmation::AcceptOk() {
  if (!PassesInputGate()) return false;
  if (Sound* sound = Sound::instance) sound->PlayButtonSound();
  return true;
}

}  // namespace game
