#include "ui/quitconfirm_game.h"

#include "engine/platform/application.h"
#include "ui/input_manager.h"
#include "ui/sound.h"
#include "ui/window_anime_manager.h"

namespace game {

QuitconfirmGame::QuitconfirmGame() {
  RegisterInvokable("QuitGame", [this] { QuitGame(); });
}

void QuitconfirmGame::Awake() { instance = this; }

void QuitconfirmGame::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void QuitconfirmGame::UIShow() {
  gameObject()->SetAsLastSibling();
  if (MainUI) MainUI->SetActive(true);
  if (auto* anime = gameObject()->GetComponent<WindowAnimeManager>()) anime->ShowWindowAnime();
}

void QuitconfirmGame::UIHide() {
  if (auto* anime = gameObject()->GetComponent<WindowAnimeManager>()) anime->HideWindowAnime();
}

void QuitconfirmGame::OnOkButtonPressed() {
  if (!PassesInputGate()) return;
  if (Sound* sound = Sound::instance) sound->PlayButtonSound();
  Invoke("QuitGame", 0.4f);
}

void QuitconfirmGame::QuitGame() { engine::Application::Quit(); }

}  // namespace game
