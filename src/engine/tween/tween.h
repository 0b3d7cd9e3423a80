#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_state.h"

namespace engine {

/// A fluent handle on one tween, returned by `Tweens`. Every setter returns the handle so calls
/// chain; once the tween has finished or was killed the setters do nothing. Settings changed
/// after the tween has started apply from its next update on.
class Tween {
 public:
  /// A dead handle: every call is a no-op.
  Tween() = default;
  /// A handle on a state owned by the tween module.
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  /// The start value, in place of the target's value when the tween starts. Local x and value
  /// tweens take a float, anchored position tweens a Vector2, position and scale a Vector3; a
  /// value of the wrong kind is logged and ignored.
  Tween& From(float value);
  Tween& From(Vector2 value);
  Tween& From(Vector3 value);
  /// The curve; exponential ease-out unless set.
  Tween& SetEase(Ease ease);
  /// Real-time tweens run on unscaled time and keep going while the game's time scale is 0.
  Tween& SetRealTime(bool realTime = true);
  /// Seconds to wait (on the tween's clock) before it starts; the target keeps its value meanwhile.
  Tween& SetDelay(float seconds);
  /// Called after each update with the value just reached, the end value included. Float
  /// kinds take the float callback, anchored position the Vector2 one, position and scale the
  /// Vector3 one; a callback of the wrong kind is logged and ignored.
  Tween& OnUpdate(std::function<void(float)> callback);
  Tween& OnUpdate(std::function<void(Vector2)> callback);
  Tween& OnUpdate(std::function<void(Vector3)> callback);
  /// Called once, after the end value was applied and reported to the update callback. Not
  /// called when the tween is killed without completion or its target is destroyed.
  Tween& OnComplete(std::function<void()> callback);

  /// True until the tween has finished or was killed.
  [[nodiscard]] bool IsAlive() const;
  /// Seconds on the tween's clock until it ends, its delay included (a paused tween's stay
  /// as they are); 0 once it has finished or was killed.
  [[nodiscard]] double SecondsLeft() const;

 private:
  [[nodiscard]] TweenState* Live() const;

  std::weak_ptr<TweenState> state_;
};

}  // namespace engine
