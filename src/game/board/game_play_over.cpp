#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tweens.h"
#include "game/board/game_play.h"
#include "game/board/hex_data.h"
#include "game/board/hex_manager.h"
#include "game/common/localized_text.h"
#include "services/take_shot.h"
#include "ui/game_over.h"
#include "ui/sound.h"

namespace game {

void GamePlay::CheckForRestObjectPlacing() {
  std::vector<engine::GameObject*> pieces;
  if (engine::GameObject* tray = nextHexs.get()) {
    for (int k = 0; k < tray->childCount(); ++k) {
      if (engine::GameObject* piece = tray->GetChild(k)->GetChild(0)) pieces.push_back(piece);
    }
  }
  if (pieces.empty()) return;
  HexManager* board = HexManager::instance;
  if (!board) return;
  for (engine::GameObject* piece : pieces) {
    SelectedObject = piece;
    for (const HexData& cell : board->HexList) {
      if (cell.isFilled || !cell.hexImg) continue;
      if (CheckForEmptyHexs(cell.hexImg->gameObject())) return;
    }
  }
  StartGameOver("TipsNoPlace");
}

void GamePlay::StartGameOver(std::string_view reasonKey) {
  if (IsRunning(gameOverRoutine_)) return;
  if (TakeShot* shot = TakeShot::Instance) shot->ShotToShare();
  gameOverRoutine_ = StartCoroutine("LoadGameOver", LoadGameOver(LocalizedText(reasonKey)));
}

engine::Routine GamePlay::LoadGameOver(std::string reason) {
  EndGameInPlay();
  OnGameEnded.Invoke();
  // The picture to share, rendered at the end of this frame or the next, shows the score the
  // screen will show, not a count on its way there.
  StopCoroutine("UpdateScore");
  ShowFinalScore();
  if (Sound* sound = Sound::instance) sound->PlayGameOverSound();
  engine::Ref<engine::GameObject> panel;
  if (txtGameOverReason) {
    txtGameOverReason->text = reason;
    panel = txtGameOverReason->gameObject()->parent();
  }
  // The reason grows over the board only once the picture is taken: the picture shows the
  // board as the player last saw it, never a label caught a few pixels high.
  while (TakeShot::Instance && TakeShot::Instance->IsCapturing()) co_await engine::NextFrame();
  if (panel) engine::Tweens::Scale(panel.get(), {1.f, 1.f, 1.f}, 0.7f);
  co_await engine::WaitForSeconds(2.f);
  if (panel) engine::Tweens::Scale(panel.get(), {0.f, 0.f, 0.f}, 0.7f);
  co_await engine::WaitForSeconds(0.4f);
  if (GameOver* screen = GameOver::instance) {
    screen->setScore(GamePlayMode, Score, BestScore, reason);
    screen->UIShow();
  }
  if (GamePlayMode == GameMode::timer) ResetTime();
}

}  // namespace game
