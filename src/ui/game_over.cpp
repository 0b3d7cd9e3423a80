/*
 * Opens the end-of-game screen when the game-play code raises its static event, and leads the
 * player on from there. The listener fills the labels through setScore, then UIShow raises the
 * window and brings up the rating prompt. The button handlers close the window and pass control to
 * the main screen, the game-play controller or the replay viewer. Other scene objects are looked
 * up through their static instance at the moment of use, and a missing one just skips its step.
 */
#include "ui/game_over.h"

#include "game/board/game_play.h"
#include "game/board/hex_tray_manager.h"
#include "game/common/localized_text.h"
#include "game/state/game_data_manager.h"
#include "ui/game_recorder.h"
#include "ui/input_manager.h"
#include "ui/main_screen.h"
#include "ui/rate_us_manger.h"
#include "ui/replay_viewer.h"
#include "ui/settings_manager.h"
#include "ui/sound.h"
#include "ui/window_anime_manager.h"

namespace game {

namespace {
void Click() {
  if (Sound* sound = Sound::instance) sound->PlayButtonSound();
}
void ResetDocument() {
  if (GameDataManager* document = GameDataManager::instance) document->ResetGameData();
}
void ResetTray() {
  if (HexTrayManager* tray = HexTrayManager::instance) tray->ResetGame();
}
void ShowMainScreen() {
  if (MainScreen* main = MainScreen::instance) main->UIShow();
}
}  // namespace

void GameOver::Awake() {
  instance = this;
  // The lambda captures this, so the returned id has to be kept and the listener removed in
  // OnDestroy; otherwise the static event would call into a destroyed screen.
  gameOverListener_ = GamePlay::OnGameOverShown.AddListener(
      [this](GameMode mode, std::int32_t score, std::int32_t bestScore, const std::string& reason) {
        setScore(mode, score, bestScore, reason);
        UIShow();
      });
}

void GameOver::OnDestroy() {
  GamePlay::OnGameOverShown.RemoveListener(gameOverListener_);
  // Cleared only while it still points here, so a screen that woke later and took over the
  // instance stays registered.
  if (instance == this) instance = nullptr;
}

WindowAnimeManager* GameOver::Anime() const { return gameObject()->GetComponent<WindowAnimeManager>(); }

void GameOver::setScore(GameMode GamePlayMode, std::int32_t score, std::int32_t bestScore, const std::string& reason) {
  mode = GamePlayMode;
  if (txtScore) txtScore->text = std::to_string(score);
  // The same words as the game-play screen's best line, in the player's language.
  if (txtBestScore) txtBestScore->text = LocalizedFormat("TxtBestNum", bestScore);
  if (txtGameOverReason) txtGameOverReason->text = reason;
}

void GameOver::UIShow() {
  ResetDocument();
  gameObject()->SetAsLastSibling();
  if (GameOverUI) GameOverUI->SetActive(true);
  // Read once, as the screen opens. The recorder fills lastKept() a frame after the game ends, so
  // the button depends on this call coming after that.
  if (btnWatchAgain) btnWatchAgain->SetActive(GameRecorder::instance && GameRecorder::instance->lastKept());
  if (WindowAnimeManager* anime = Anime()) anime->ShowWindowAnime();
  if (SettingsManager* settings = SettingsManager::instance) settings->HideSettingBtn();
  if (RateUsManger* rating = RateUsManger::instance) rating->RateUIShow();
}

void GameOver::UIHide() {
  if (WindowAnimeManager* anime = Anime()) {
    anime->HideWindowAnime();
  } else if (GameOverUI) {
    // A screen without its window animation simply closes.
    GameOverUI->SetActive(false);
  }
}

void GameOver::OnHomeButtonPressed() {
  // The gate comes before the click sound, so a refused press is silent and changes nothing.
  if (!PassesInputGate()) return;
  Click();
  UIHide();
  ShowMainScreen();
  ResetDocument();
  ResetTray();
}

void GameOver::OnCloseButtonPressed() {
  if (!PassesInputGate()) return;
  Click();
  UIHide();
  ShowMainScreen();
}

void GameOver::OnRetryButtonPressed() {
  if (!PassesInputGate()) return;
  Click();
  // The saved document and the tray are cleared before the controller resets and shows its screen,
  // so the new game does not start from the finished one's data. The mode field is not passed on.
  ResetDocument();
  ResetTray();
  UIHide();
  if (SettingsManager* settings = SettingsManager::instance) settings->ShowGamePlayPageBtn();
  if (GamePlay* controller = GamePlay::instance) {
    controller->ReSetGameUI();
    controller->UIShow();
  }
}

void GameOver::OnShareButtonPressed() {
  if (!PassesInputGate()) return;
  Click();
}

void GameOver::OnWatchAgainPressed() {
  if (!PassesInputGate()) return;
  Click();
  const GameRecorder* recorder = GameRecorder::instance;
  ReplayViewer* viewer = ReplayViewer::instance;
  // lastKept() is an optional that is empty for a game that was not kept, so it is tested before
  // it is dereferenced for the viewer.
  if (!recorder || !viewer || !recorder->lastKept()) return;
  std::string problem;
  (void)viewer->Show(*recorder->lastKept(), problem);
}

void GameOver::RateBtnPressed() {
  Click();
  if (RateUsManger* rating = RateUsManger::instance) rating->RateUIShow();
}

}  // namespace game
