/*
 * Plays a timed panel in place of a video: Show stores the two callbacks and the start time,
 * Update compares real time with it each frame, and Finish reports the panel as watched. Close
 * ends the showing at either stage. Each callback runs at most once per Show, as it is taken out
 * of its member before the call.
 */
#include "services/ads/house_ad_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/board/game_play.h"
#include "game/common/localized_text.h"

namespace game {

void HouseAdPanel::Awake() {
  if (!instance) instance = this;
}

void HouseAdPanel::OnDestroy() {
  if (instance == this) instance = nullptr;
}

bool HouseAdPanel::Show(std::function<void()> onWatched, std::function<void()> onClosed) {
  if (showing_) {
    engine::LogWarning("services", "the advertisement panel is already showing");
    return false;
  }
  // Wired on the first Show that has a button, and once only; a further listener per Show would
  // call Close several times for a click.
  if (closeButton && !closeWired_) {
    engine::Ref<HouseAdPanel> self(this);
    closeButton->onClick.AddListener([self] {
      if (self) self->Close();
    });
    closeWired_ = true;
  }
  onWatched_ = std::move(onWatched);
  onClosed_ = std::move(onClosed);
  showing_ = true;
  watched_ = false;
  shownAt_ = engine::Time::preciseRealtime;
  for (auto& [text, key] : localizedTexts) {
    if (text) text->text = LocalizedText(key);
  }
  if (closeLabel) closeLabel->text = LocalizedText("BtnSkip");
  if (countdownBadge) countdownBadge->SetActive(true);
  if (countdownText) countdownText->text = std::to_string(watchSeconds);
  if (progressBar) progressBar->fillAmount = 0.f;
  ShowModeCards();
  gameObject()->SetAsLastSibling();
  if (content) content->SetActive(true);
  return true;
}

void HouseAdPanel::ShowModeCards() {
  const auto playing = static_cast<std::size_t>(GamePlay::GamePlayMode);
  std::size_t slot = 0;
  for (std::size_t mode = 0; mode < modeCards.size(); ++mode) {
    engine::GameObject* card = modeCards[mode].get();
    if (!card) continue;
    // While mode 1 is played, cards 0 and 2 get slots 0 and 1.
    const bool shown = mode != playing && slot < cardSlots.size();
    card->SetActive(shown);
    if (shown) card->transform().SetAnchoredPosition(cardSlots[slot++]);
  }
}

int HouseAdPanel::secondsLeft() const {
  if (!showing_ || watched_) return 0;
  // After 0.9999999999 s of 5, 4.0000000001 is left, which would round up to 5; subtracting 1e-6
  // gives 4.
  const double left = static_cast<double>(watchSeconds) - (engine::Time::preciseRealtime - shownAt_);
  // Frames of 1/60 s do not add up to whole seconds exactly: a hair past a second is that second.
  return std::max(0, static_cast<int>(std::ceil(left - 1e-6)));
}

void HouseAdPanel::Update() {
  if (!showing_ || watched_) return;
  const double elapsed = engine::Time::preciseRealtime - shownAt_;
  // The rounding can reach 0 just before the time is up, so the label is held at 1 until Finish
  // hides the badge.
  if (countdownText) countdownText->text = std::to_string(std::max(1, secondsLeft()));
  if (progressBar) progressBar->fillAmount = static_cast<float>(std::clamp(elapsed / watchSeconds, 0.0, 1.0));
  if (elapsed >= static_cast<double>(watchSeconds)) Finish();
}

void HouseAdPanel::Finish() {
  watched_ = true;
  if (countdownBadge) countdownBadge->SetActive(false);
  if (progressBar) progressBar->fillAmount = 1.f;
  if (closeLabel) closeLabel->text = LocalizedText("BtnClose");
  if (auto watched = std::exchange(onWatched_, nullptr)) watched();
}

void HouseAdPanel::Close() {
  if (!showing_) return;
  // Cleared before the callback runs, so onClosed may open the panel again.
  showing_ = false;
  // Leaving early must not count as watched; after Finish this is already empty.
  onWatched_ = nullptr;
  if (content) content->SetActive(false);
  if (auto closed = std::exchange(onClosed_, nullptr)) closed();
}

}  // namespace game
