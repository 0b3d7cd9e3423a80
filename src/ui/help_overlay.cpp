/*
 * Toggles the help window with the help key and closes it with the back key, unless the pause
 * overlay claims the keys. ClaimsBackKey tells other code that this window is using the back key.
 */
#include "ui/help_overlay.h"

#include "engine/core/time.h"
#include "ui/pause_overlay.h"
#include "ui/play_keys.h"
#include "ui/sound.h"
#include "ui/window_anime_manager.h"

namespace game {

void HelpOverlay::Awake() { instance = this; }

void HelpOverlay::OnDestroy() {
  if (instance == this) instance = nullptr;
}

bool HelpOverlay::shown() const { return MainUI && MainUI->activeInHierarchy(); }

bool HelpOverlay::ClaimsBackKey() {
  const HelpOverlay* help = instance;
  // The frame test keeps the claim for the rest of the frame in which back closed the window, so
  // the same press is not also taken elsewhere once shown() is false.
  return help && (help->shown() || help->backClaimFrame_ == engine::Time::frameCount);
}

void HelpOverlay::Update() {
  using namespace play_keys;
  if (PauseOverlay::ClaimsKeys()) return;  // any key only ends the pause
  if (Down(kHelp)) {
    shown() ? UIHide() : UIShow();
  } else if (shown() && Down(kBack)) {
    backClaimFrame_ = engine::Time::frameCount;
    UIHide();
  }
}

void HelpOverlay::UIShow() {
  gameObject()->SetAsLastSibling();
  if (MainUI) MainUI->SetActive(true);
  if (auto* anime = gameObject()->GetComponent<WindowAnimeManager>()) anime->ShowWindowAnime();
}

void HelpOverlay::UIHide() {
  if (Sound* sound = Sound::instance) sound->PlayButtonSound();
  if (auto* anime = gameObject()->GetComponent<WindowAnimeManager>()) anime->HideWindowAnime();
}

}  // namespace game
