#include "ui/quitconfirm_play.h"

#include "game/board/game_play.h"
#include "game/board/hex_tray_manager.h"
#include "game/state/game_data_manager.h"
#include "ui/input_manager.h"
#include "ui/main_screen.h"
#include "ui/sound.h"
#include "ui/window_anime_manager.h"

namespace game {

void QuitconfirmPlay::Awake() { instance = this; }

void QuitconfirmPlay::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void QuitconfirmPlay::UIShow() {
  gameObject()->SetAsLastSibling();
  if (MainUI) MainUI->SetActive(true);
  if (auto* anime = gameObject()->GetComponent<WindowAnimeManager>()) anime->ShowWindowAnime();
  if (GamePlay* play = GamePlay::instance) play->TogglePauseGame(true);
}

void QuitconfirmPlay::UIHide() {
  if (auto* anime = gameObject()->GetComponent<WindowAnimeManager>()) anime->HideWindowAnime();
  if (GamePlay* play = GamePlay::instance) play->TogglePauseGame(false);
}

void QuitconfirmPlay::OnOkButtonPressed() {
  if (!PassesInputGate()) return;
  if (Sound* sound = Sound::instance) sound->PlayButtonSound();
  if (GameDataManager* document = GameDataManager::instance) document->ResetGameData();
  if (HexTrayManager* tray = HexTrayManager::instance) tray->ResetGame();
  if (GamePlay* play = GamePlay::instance) play->ReSetGameUI();
  if (MainScreen* home = MainScreen::instance) home->UIShow();
}

}  // namespace game
