#include "ui/quitconfirm_game.h"

#include "ui/window_anime_manager.h"

namespace game {

void QuitconfirmGame::Awake() { instance = this; }

void QuitconfirmGame::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void QuitconfirmGame::UIShow() {
  gameObject()->SetAsLastSibling();
  if (MainUI) MainUI->SetActive(true);
  if (auto* anime = gameObject()->GetComponent<WindowAnimeManager>()) anime->ShowWindowAnime();
}

}  // namespace game
