#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tweens.h"
#include "game/board/game_play.h"
#include "game/board/game_rules.h"
#include "game/board/hex.h"
#include "game/board/hex_data.h"
#include "game/board/hex_manager.h"
#include "game/common/localized_text.h"
#include "game/state/game_data_manager.h"
#include "rules/moves.h"
#include "services/take_shot.h"
#include "ui/sound.h"

namespace game {

void GamePlay::CheckForRestObjectPlacing() {
  std::vector<engine::GameObject*> pieces;
  std::vector<const rules::PieceShape*> shapes;
  if (engine::GameObject* tray = nextHexs.get()) {
    for (int k = 0; k < tray->childCount(); ++k) {
      engine::GameObject* piece = tray->GetChild(k)->GetChild(0);
      Hex* hex = piece ? piece->GetComponent<Hex>() : nullptr;
      if (!hex) continue;
      pieces.push_back(piece);
      shapes.push_back(&ShapeOf(*hex));
    }
  }
  if (pieces.empty() || !HexManager::instance) return;
  const rules::Position& position = BoardPosition();
  // The walk over the tray leaves the first piece that fits selected, or the last one tried.
  SelectedObject = pieces.back();
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    if (!rules::FitsAnywhere(position, *shapes[k])) continue;
    SelectedObject = pieces[k];
    break;
  }
  if (!rules::AnyFits(position, shapes)) StartGameOver("TipsNoPlace");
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
  gameEnded_ = true;
  // A store written earlier in this game must not bring it back either.
  if (GameDataManager* document = GameDataManager::instance) document->ForgetStoredGame();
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
  OnGameOverShown.Invoke(GamePlayMode, Score, BestScore, reason);
  if (GamePlayMode == GameMode::timer) ResetTime();
}

}  // namespace game
