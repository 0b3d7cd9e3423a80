/*
 * Opens one tutorial page at a time and turns its close button into the start of a game. The three
 * Hide methods differ only in the mode they hand to ClosePage, which starts the game through
 * GamePlay.
 */
#include "ui/tour_manager.h"

#include "game/board/game_play.h"
#include "ui/input_manager.h"
#include "ui/sound.h"

namespace game {

void TourManager::Awake() { instance = this; }

void TourManager::OnDestroy() {
  // A newer manager may have taken the slot, and it must stay registered.
  if (instance == this) instance = nullptr;
}

void TourManager::UIShow() {
  gameObject()->SetAsLastSibling();
  if (TourUI) TourUI->SetActive(true);
}

void TourManager::UIHide() {
  if (TourUI) TourUI->SetActive(false);
}

void TourManager::ShowOnly(engine::GameObject* page) {
  for (engine::GameObject* each : {HexTour.get(), TimeTour.get(), BombTour.get()}) {
    // Pages are matched by pointer, so a null page hides them all.
    if (each) each->SetActive(each == page);
  }
}

void TourManager::ShowHexTour() { ShowOnly(HexTour.get()); }
void TourManager::ShowTimeTour() { ShowOnly(TimeTour.get()); }
void TourManager::ShowBombTour() { ShowOnly(BombTour.get()); }

void TourManager::HideHexTour() { ClosePage(GameMode::hex); }
void TourManager::HideTimeTour() { ClosePage(GameMode::timer); }
void TourManager::HideBombTour() { ClosePage(GameMode::bomb); }

void TourManager::ClosePage(GameMode mode) {
  if (PassesInputGate()) {
    if (Sound* sound = Sound::instance) sound->PlayButtonSound();
    // The mode is set before UIShow so that the game opens with it.
    GamePlay::GamePlayMode = mode;
    if (GamePlay* controller = GamePlay::instance) controller->UIShow();
  }
  UIHide();
}

}  // namespace game
