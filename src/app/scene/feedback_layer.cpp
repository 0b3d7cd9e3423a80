/*
 * Creates the overlay objects of the game screen in advance and hands them to two components on
 * one stretched layer. PlayFeedback receives a fixed set of hidden popups, the "NewBest" banner
 * and its sound, while TimerClock receives a label that lives inside the time bar. Build makes
 * texts that ignore the pointer, so presses pass through to the board beneath.
 */
#include "app/scene/feedback_layer.h"

#include "app/assets/asset_names.h"
#include "app/scene/localized_label.h"
#include "app/scene/scene_layout.h"
#include "app/scene/theme_palette.h"
#include "app/scene/ui_builder.h"
#include "engine/audio/audio_clip.h"
#include "ui/play_feedback.h"
#include "ui/timer_clock.h"

namespace app {
namespace {
// The size of the popup pool; Build creates this many up front and adds none later.
constexpr int kPopupCount = 4;
// Gold, legible over the dark board plate and over the light one.
constexpr engine::Color kGold = engine::Color::FromBytes(255, 196, 40);

engine::Text* Unpressable(engine::Text* text) {
  text->raycastTarget = false;
  return text;
}
// A bold label over a dark copy of itself a little lower: legible on both themes' boards.
// The copy takes the name "Shadow" inside an object named after the label.
void Shadowed(engine::GameObject* parent, const char* name, int size, engine::Color colour, engine::Vector2 at,
              engine::Vector2 box, bool localized) {
  // Shadow and text share one box inside the holder, and the shadow is created first so that the
  // text is drawn over it.
  engine::GameObject* holder = UiBuilder::Rect(parent, name, at, box);
  engine::Text* shadow = Unpressable(UiBuilder::Label(holder, "Shadow", "", size, engine::Color{0.f, 0.f, 0.f, 0.45f},
                                                      {3.f, -5.f}, box, engine::TextAnchor::MiddleCenter, true));
  engine::Text* label = Unpressable(
      UiBuilder::Label(holder, "Text", "", size, colour, {0.f, 0.f}, box, engine::TextAnchor::MiddleCenter, true));
  // Both copies must follow the language font together, or the shadow would no longer match the
  // shape of its text.
  if (localized) {
    FollowLanguageFont(shadow);
    FollowLanguageFont(label);
  }
}
}  // namespace

void FeedbackLayer::Build(engine::GameObject* content, engine::GameObject* timerBar) {
  using L = SceneLayout;
  engine::GameObject* layer = UiBuilder::Stretched(content, "FeedbackLayer");
  auto* feedback = layer->AddComponent<game::PlayFeedback>();
  for (int i = 0; i < kPopupCount; ++i) {
    engine::GameObject* popup = UiBuilder::Rect(layer, "Popup", L::kBoardCentre, {600.f, 220.f});
    // Points are digits, so they skip the language font that the word below them follows.
    Shadowed(popup, "Points", 96, kGold, {0.f, 40.f}, {600.f, 120.f}, false);
    Shadowed(popup, "Word", 64, engine::Color::white(), {0.f, -55.f}, {900.f, 100.f}, true);
    popup->SetActive(false);
    feedback->popups.emplace_back(popup);
  }
  engine::GameObject* best =
      UiBuilder::Rect(layer, "NewBest", L::kBoardCentre + engine::Vector2{0.f, 330.f}, {1000.f, 140.f});
  Shadowed(best, "Label", 92, kGold, {0.f, 0.f}, {1000.f, 140.f}, true);
  best->SetActive(false);
  feedback->newBest = best;
  feedback->newBestClip = engine::AudioClipLibrary::Find(asset_names::kNewBest);

  auto* clock = layer->AddComponent<game::TimerClock>();
  // The 130-unit box is centred 75 units past the bar's right end, so its left edge, where the
  // text starts, is 75 - 65 = 10 units clear of the bar. As a child of the bar it is hidden along
  // with it.
  clock->label = Unpressable(UiBuilder::Label(timerBar, "TimeLeft", "2:00", 44, ThemePalette::Dark().text,
                                              {L::kTimerBarSize.x / 2.f + 75.f, 0.f}, {130.f, 60.f},
                                              engine::TextAnchor::MiddleLeft, true));
}

}  // namespace app
