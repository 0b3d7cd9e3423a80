#pragma once

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_state.h"

namespace engine {

/// Runs every live tween once per frame in the tween phase (after routines and invokes,
/// before LateUpdate): game-time tweens on `Time::deltaTime` (standing still at time scale 0),
/// real-time ones on `Time::unscaledDeltaTime`. A tween created during a frame, before or during
/// this phase, gets its first update in that same frame without advancing, so its start value
/// shows before the frame is drawn. Callbacks may start, kill, pause or resume tweens freely.
/// Game code reaches it through `Tweens`.
class TweenModule : public EngineModule {
 public:
  /// A new tween of `kind` on `target` towards `to` (float kinds use `to.x`). A null target, or
  /// an anchored position tween on an object without a rectangle, is logged and gives a dead
  /// handle. A negative duration counts as 0.
  Tween Start(TweenKind kind, GameObject* target, Vector3 to, float duration);

  /// Ends every tween of `target`. With `complete`, each first jumps to its end value (reported
  /// to its update callback) and then runs its completion callback.
  void Kill(GameObject* target, bool complete = false);
  /// Stops the clock of every tween of `target` until `Play`.
  void Pause(GameObject* target);
  /// Resumes the paused tweens of `target` where they stopped.
  void Play(GameObject* target);
  /// Whether `target` has a tween that has not finished, paused or waiting ones included.
  [[nodiscard]] bool IsTweening(GameObject* target) const;
  /// Ends every tween without callbacks.
  void KillAll();
  /// Tweens not yet finished or killed.
  [[nodiscard]] int liveCount() const;

  void OnTweens(Engine& engine) override;
  void OnShutdown(Engine& engine) override;
  /// At once while a tween runs (a paused one waits for `Play`).
  [[nodiscard]] double NextWorkDue(const Engine& engine) const override;

 private:
  // Shared with the handles, which hold them weakly; the objects stay put while the list grows.
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
