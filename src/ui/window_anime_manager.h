#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace game {

/// The show and hide animation of a pop-up window: the panel slides in from the left while
/// the dimmer fades in, and slides out to the right while the dimmer fades out. Both slides
/// and both fades run in real time, so a stopped game clock does not freeze a window.
class WindowAnimeManager : public engine::Component {
 public:
  WindowAnimeManager();

  /// The full-screen dimmer behind the window; may be absent.
  engine::Ref<engine::Image> MainUIBG;
  /// The window's root, hidden when the hide animation ends.
  engine::Ref<engine::GameObject> MainUI;
  /// The panel that slides; may be absent.
  engine::Ref<engine::GameObject> WindowUI;
  /// Seconds of the slide-in and of both fades, and the delay before the window is hidden.
  float AnimeDuration = 0.35f;
  /// The panel's anchored position when the window was last shown: where it rests.
  engine::Vector3 initPos;

  /// Slides the panel from local x −700 back to where it rests (ease-out-back) and fades the
  /// dimmer from 0 to 0.7. Call it right after showing and raising the window.
  void ShowWindowAnime();
  /// Slides the panel towards local x +700 (ease-in-back, 0.5 s), fades the dimmer from 0.7
  /// to 0 and hides the window `AnimeDuration` seconds of game time later.
  void HideWindowAnime();
  /// Puts the panel back where it rests and hides `MainUI`.
  void HideMainUI();
  /// The dimmer's alpha, its colour kept.
  void OnOpacityUpdate(float Opacity);

  /// Local x the panel slides in from, and towards when it leaves.
  static constexpr float kSlideFrom = -700.f;
  static constexpr float kSlideTo = 700.f;
  /// Alpha of the dimmer while the window is up.
  static constexpr float kDimmerOpacity = 0.7f;
  static constexpr float kSlideOutDuration = 0.5f;

 private:
  // A window reopened while it is still closing: the pending hide is called off and the
  // panel goes back to where it rests before sliding in again.
  void AbortClose();
};

}  // namespace game
