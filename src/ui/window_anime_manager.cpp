/*
 * Showing records the panel's resting position and starts the slide and fade; hiding starts the
 * reverse pair and schedules HideMainUI by name. That delayed call, or AbortClose when the window
 * reopens first, puts the panel back, so the next show measures from the right place.
 */
#include "ui/window_anime_manager.h"

#include "engine/tween/tweens.h"

namespace game {

namespace {
constexpr const char* kHideMainUI = "HideMainUI";
}  // namespace

WindowAnimeManager::WindowAnimeManager() {
  // Invoke, IsInvoking and CancelInvoke all refer to the callback by this name.
  RegisterInvokable(kHideMainUI, [this] { HideMainUI(); });
}

void WindowAnimeManager::ShowWindowAnime() {
  // This must come before initPos is read, or a half-closed panel's position would be recorded as
  // its resting place.
  AbortClose();
  engine::GameObject* panel = WindowUI.get();
  if (panel) {
    initPos = panel->transform().anchoredPosition3D();
    const float restX = panel->transform().localPosition().x;
    engine::Tweens::MoveLocalX(panel, restX, AnimeDuration)
        .From(kSlideFrom)
        .SetEase(engine::Ease::OutBack)
        .SetRealTime(true);
  }
  if (engine::Image* dimmer = MainUIBG.get()) {
    engine::Tweens::Value(dimmer->gameObject(), 0.f, kDimmerOpacity, AnimeDuration)
        .SetRealTime(true)
        .OnUpdate([this](float value) { OnOpacityUpdate(value); });
  }
}

void WindowAnimeManager::HideWindowAnime() {
  if (engine::GameObject* panel = WindowUI.get()) {
    engine::Tweens::MoveLocalX(panel, kSlideTo, kSlideOutDuration).SetEase(engine::Ease::InBack).SetRealTime(true);
  }
  if (engine::Image* dimmer = MainUIBG.get()) {
    engine::Tweens::Value(dimmer->gameObject(), kDimmerOpacity, 0.f, AnimeDuration)
        .SetRealTime(true)
        .OnUpdate([this](float value) { OnOpacityUpdate(value); });
  }
  Invoke(kHideMainUI, AnimeDuration);
}

void WindowAnimeManager::HideMainUI() {
  if (engine::GameObject* panel = WindowUI.get()) {
    // The slide-out lasts longer than the window stays visible; left running it would carry
    // the hidden panel on to +700 and the next show would take that for its resting place.
    engine::Tweens::Kill(panel);
    panel->transform().SetAnchoredPosition3D(initPos);
  }
  if (engine::GameObject* root = MainUI.get()) root->SetActive(false);
}

void WindowAnimeManager::OnOpacityUpdate(float Opacity) {
  if (engine::Image* dimmer = MainUIBG.get()) dimmer->color.a = Opacity;
}

void WindowAnimeManager::AbortClose() {
  // Without a pending hide there is nothing to undo, and initPos may not have been recorded yet.
  if (!IsInvoking(kHideMainUI)) return;
  CancelInvoke(kHideMainUI);
  // The old fade-out would otherwise keep writing alpha against the new fade-in.
  if (engine::Image* dimmer = MainUIBG.get()) engine::Tweens::Kill(dimmer->gameObject());
  if (engine::GameObject* panel = WindowUI.get()) {
    engine::Tweens::Kill(panel);
    panel->transform().SetAnchoredPosition3D(initPos);
  }
}

}  // namespace game
