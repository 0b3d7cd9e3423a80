/*
 * Stops and resumes the running game through GamePlay::TogglePauseGame while a sheet covers it.
 * Pause and Resume both stamp the current frame, and ClaimsKeys reads that stamp, so a key press
 * stays claimed for the whole frame in which the sheet comes or goes. Update polls for the press
 * that resumes.
 */
#include "ui/pause_overlay.h"

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "game/board/game_play.h"

namespace game {

void PauseOverlay::Awake() { instance = this; }

void PauseOverlay::OnDestroy() {
  if (instance == this) instance = nullptr;
}

bool PauseOverlay::shown() const { return MainUI && MainUI->activeInHierarchy(); }

bool PauseOverlay::ClaimsKeys() {
  const PauseOverlay* pause = instance;
  return pause && (pause->shown() || pause->claimFrame_ == engine::Time::frameCount);
}

void PauseOverlay::Pause() {
  GamePlay* controller = GamePlay::instance;
  // Taking over a pause that is already set would let Resume end it for whoever set it.
  if (shown() || !controller || !controller->IsGameInPlay() || controller->isGamePaused) return;
  controller->TogglePauseGame(true);
  gameObject()->SetAsLastSibling();
  if (MainUI) MainUI->SetActive(true);
  // After the theme's colour, which the sheet takes as it is shown.
  if (engine::Image* image = sheet.get()) {
    image->color.a = GamePlay::GamePlayMode == GameMode::timer ? timerAlpha : otherAlpha;
  }
  claimFrame_ = shownFrame_ = engine::Time::frameCount;
}

void PauseOverlay::Resume() {
  if (!shown()) return;
  if (MainUI) MainUI->SetActive(false);
  // The sheet is hidden by now, so this stamp alone keeps the key claimed until the frame ends.
  claimFrame_ = engine::Time::frameCount;
  if (GamePlay* controller = GamePlay::instance; controller && controller->isGamePaused) {
    controller->TogglePauseGame(false);
  }
}

void PauseOverlay::Update() {
  // The key that paused does not also go on.
  if (!shown() || shownFrame_ == engine::Time::frameCount) return;
  bool press = engine::Input::AnyKeyDown();
  for (const engine::PointerEvent& e : engine::Input::pointerEvents()) {
    press = press || e.phase == engine::PointerEvent::Phase::Down;
  }
  if (press) Resume();
}

}  // namespace game
