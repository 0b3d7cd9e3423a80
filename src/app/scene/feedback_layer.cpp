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
constexpr int kPopupCount = 4;
// Gold, legible over the dark board plate and over the light one.
constexpr engine::Color kGold = engine::Color::FromBytes(255, 196, 40);

engine::Text* Unpressable(engine::Text* text) {
  text->raycastTarget = false;
  return text;
}
}  // namespace

void FeedbackLayer::Build(engine::GameObject* content, engine::GameObject* timerBar) {
  using L = SceneLayout;
  engine::GameObject* layer = UiBuilder::Stretched(content, "FeedbackLayer");
  auto* feedback = layer->AddComponent<game::PlayFeedback>();
  for (int i = 0; i < kPopupCount; ++i) {
    engine::GameObject* popup = UiBuilder::Rect(layer, "Popup", L::kBoardCentre, {600.f, 220.f});
    Unpressable(UiBuilder::Label(popup, "Points", "", 96, kGold, {0.f, 40.f}, {600.f, 120.f},
                                 engine::TextAnchor::MiddleCenter, true));
    FollowLanguageFont(Unpressable(UiBuilder::Label(popup, "Word", "", 64, engine::Color::white(), {0.f, -55.f},
                                                    {900.f, 100.f}, engine::TextAnchor::MiddleCenter, true)));
    popup->SetActive(false);
    feedback->popups.emplace_back(popup);
  }
  engine::Text* best = FollowLanguageFont(
      Unpressable(UiBuilder::Label(layer, "NewBest", "", 92, kGold, L::kBoardCentre + engine::Vector2{0.f, 330.f},
                                   {1000.f, 140.f}, engine::TextAnchor::MiddleCenter, true)));
  best->gameObject()->SetActive(false);
  feedback->newBest = best;
  feedback->newBestClip = engine::AudioClipLibrary::Find(asset_names::kNewBest);

  auto* clock = layer->AddComponent<game::TimerClock>();
  clock->label = Unpressable(UiBuilder::Label(timerBar, "TimeLeft", "2:00", 44, ThemePalette::Dark().text,
                                              {L::kTimerBarSize.x / 2.f + 75.f, 0.f}, {130.f, 60.f},
                                              engine::TextAnchor::MiddleLeft, true));
}

}  // namespace app
