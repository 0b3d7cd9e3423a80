#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/event.h"
#include "engine/ui/event_system.h"

namespace game {

/// The game's input gate. A screen's button handler asks `canInput` first; an accepted press
/// switches the whole interface event system off for a short time, so that a double tap
/// cannot start two actions. It also turns the frame's touches and the back key into events
/// for screens that want them raw.
class InputManager : public engine::Component {
 public:
  static inline InputManager* instance = nullptr;
  /// Raised in the fixed step for each touch that began this frame, with its screen position.
  static inline engine::Event<engine::Vector2> OnTouchDownEvent;
  /// Raised in the fixed step for each touch that ended or was cancelled this frame.
  static inline engine::Event<engine::Vector2> OnTouchUpEvent;
  /// Raised in the fixed step when the back key went down, if anybody listens.
  static inline engine::Event<> OnBackButtonPressedEvent;
  /// Whether input is allowed right now.
  static inline bool isTouchAvailable = true;

  /// The interface event system that a block switches off.
  engine::Ref<engine::EventSystem> eventSystem;

  /// The first gate registers itself (and opens the gate); a second one removes its object.
  void Awake() override;
  void OnDestroy() override;
  /// Raises the touch events, then the back-key event.
  void FixedUpdate() override;

  /// False while input is blocked. Otherwise true; with `disableOnAvailable` it also blocks
  /// input for `delay` seconds of game time.
  [[nodiscard]] bool canInput(float delay, bool disableOnAvailable);
  /// Blocks input now and lets it back `delay` seconds later; a block already running is
  /// replaced, so input returns `delay` seconds after the latest block.
  void DisableTouchForDelay(float delay);
  /// Allows input again and switches the event system back on.
  void EnableTouch();
  /// Waits `delay` seconds of game time, then `EnableTouch`.
  engine::Routine EnbaleTouchAfterDelay(float delay);

 private:
  void SetEventSystemEnabled(bool value);
};

/// The gate of a screen's button handler: `canInput(delay, true)` of the registered gate.
/// A scene without a gate lets every press through.
[[nodiscard]] bool PassesInputGate(float delay = 0.5f);

}  // namespace game
