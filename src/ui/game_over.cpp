#include "ui/game_over.h"

#include "game/board/game_play.h"
#include "game/board/hex_tray_manager.h"
#include "game/state/game_data_manager.h"
#include "ui/sound.h"

namespace game {

void GameOver::Awake() { instance = this; }

void GameOver::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void GameOver::setScore(GameMode GamePlayMode, std::int32_t score, std::int32_t bestScore, const std::string& reason) {
  mode = GamePlayMode;
  if (txtScore) txtScore->text = std::to_string(score);
  if (txtBestScore) txtBestScore->text = "Best : " + std::to_string(bestScore);
  if (txtGameOverReason) txtGameOverReason->text = reason;
}

void GameOver::UIShow() {
  if (GameDataManager* document = GameDataManager::instance) document->ResetGameData();
  gameObject()->SetAsLastSibling();
  if (GameOverUI) GameOverUI->SetActive(true);
}

void GameOver::UIHide() {
  if (GameOverUI) GameOverUI->SetActive(false);
}

void GameOver::OnRetryButtonPressed() {
  if (Sound* sound = Sound::instance) sound->PlayButtonSound();
  if (GameDataManager* document = GameDataManager::instance) document->ResetGameData();
  if (HexTrayManager* tray = HexTrayManager::instance) tray->ResetGame();
  UIHide();
  if (GamePlay* controller = GamePlay::instance) {
    controller->ReSetGameUI();
    controller->UIShow();
  }
}

}  // namespace game
