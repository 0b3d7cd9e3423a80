#include "engine/platform/player_prefs.h"
#include "engine/tween/tweens.h"
#include "game/board/game_play.h"
#include "game/board/game_rules.h"
#include "game/board/hex_tray_manager.h"
#include "game/board/recover.h"
#include "game/common/localized_text.h"
#include "game/state/game_data_manager.h"
#include "ui/daily_challenge.h"
#include "ui/settings_manager.h"

namespace game {

void GamePlay::UIShow() {
  if (const GameDataManager* document = GameDataManager::instance;
      dealSeed && !(document && document->PlayFromLastStatus)) {
    GameRandom().Reseed(*dealSeed);
    // A seeded game deals as a fresh game of its seed, whichever way it is opened: a tray the
    // wiped game's refill recorded on the main screen is not put back first.
    if (HexTrayManager* tray = HexTrayManager::instance) tray->ForgetRecordedTray();
  }
  OnGameOpened.Invoke();
  gameInPlay_ = true;
  gameEnded_ = false;
  gameObject()->SetAsLastSibling();
  if (GameUI) GameUI->SetActive(true);
  if (SettingsManager* settings = SettingsManager::instance) settings->ShowGamePlayPageBtn();
  ReSetGameUI();
  ClearNext();
  if (HexTrayManager* tray = HexTrayManager::instance) {
    tray->ProbabilityPool.clear();
    tray->FillProbabilityPool();
    tray->startGame();
    ClearNext();
    tray->OnPlacingHex();
  }
  // A new game's first snapshot holds its dealt tray, so undoing its first placement gives
  // that piece back. A resumed game takes its snapshots from the store.
  if (GameDataManager* document = GameDataManager::instance;
      document && !document->PlayFromLastStatus && document->currentMoveData.empty()) {
    document->currentMoveData = document->DocumentText();
  }
}

void GamePlay::UIHide() {
  if (GameUI) GameUI->SetActive(false);
}

void GamePlay::ReSetGameUI() {
  BestScore = DailyChallenge::PlayingDaily()
                  ? engine::PlayerPrefs::GetInt(DailyChallenge::kBestKey, 0)
                  : engine::PlayerPrefs::GetInt("bestscore_" + GameModeName(GamePlayMode), 0);
  if (txtBestScore) txtBestScore->text = LocalizedFormat("TxtBestNum", BestScore);
  const bool timerMode = GamePlayMode == GameMode::timer;
  if (timerMode) {
    if (Timer) BarImage = Timer->GetComponent<engine::Image>();
    SetTimer(0);
  }
  if (Timer && Timer->parent()) Timer->parent()->SetActive(timerMode);
  GameDataManager* document = GameDataManager::instance;
  if (document && !document->lastMoveData.empty() && GamePlayMode != GameMode::bomb && btnUndo) {
    btnUndo->SetActive(true);
  }
}

void GamePlay::ClearNext() {
  engine::GameObject* tray = nextHexs.get();
  if (!tray) return;
  for (int k = 0; k < 3; ++k) {
    engine::GameObject* slot = tray->GetChild(k);
    engine::GameObject* piece = slot ? slot->GetChild(0) : nullptr;
    if (!piece) continue;
    // The tween is stopped before the piece goes back to the pool, or it would go on moving an
    // object that may be in use elsewhere.
    engine::Tweens::Kill(piece);
    if (Recover* pools = Recover::Instance) pools->SetSceneObjectInPool(piece);
  }
}

void GamePlay::TogglePauseGame(bool paused) {
  isGamePaused = paused;
  if (GamePlayMode != GameMode::timer) return;
  if (paused) {
    // TimerValue is worked out from the bar's tween, so holding the tween also holds the remaining
    // time.
    engine::Tweens::Pause(gameObject());
  } else {
    engine::Tweens::Play(gameObject());
  }
}

}  // namespace game
