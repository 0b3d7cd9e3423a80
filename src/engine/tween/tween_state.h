#pragma once

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace engine {

/// What a tween animates on its target.
enum class TweenKind {
  LocalX,            // the transform's local x only
  Position,          // the world position
  AnchoredPosition,  // a rectangle's anchored position (x and y; z untouched)
  LocalScale,        // the local scale, all three axes
  Value,             // no property: a float handed to the update callback
};

/// One running tween, owned by the tween module and reached by callers through `Tween`
/// handles. Float kinds (local x, value) use only `x` of the vectors.
struct TweenState {
  TweenKind kind = TweenKind::Value;
  Ref<GameObject> target;
  Vector3 from{};
  Vector3 to{};
  /// Without an explicit start the tween starts from the target's value at its first update.
  bool fromSet = false;
  bool started = false;
  bool paused = false;
  /// Finished or killed; the module drops dead tweens at the end of its pass.
  bool dead = false;
  bool realTime = false;
  Ease ease = Ease::OutExpo;
  float duration = 0.f;
  float delay = 0.f;
  /// Seconds on the tween's own clock since it was created, delay included.
  double elapsed = 0;
  /// The frame it was created in: that frame's time had passed before it existed.
  int bornFrame = 0;
  std::function<void(float)> onUpdateFloat;
  std::function<void(Vector3)> onUpdateVector;
  std::function<void()> onComplete;

  [[nodiscard]] bool isFloatKind() const { return kind == TweenKind::LocalX || kind == TweenKind::Value; }
};

}  // namespace engine
