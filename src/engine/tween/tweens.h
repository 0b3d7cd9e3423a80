#pragma once

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

/// The game's way to start and control tweens, usable wherever `Engine::current()` is set:
///   Tweens::MoveLocalX(panel, restX, 0.35f).From(-700).SetEase(Ease::OutBack).SetRealTime();
///   Tweens::Value(bg, 0.f, 0.7f, 0.35f).OnUpdate([this](float v) { OnOpacityUpdate(v); });
/// Each call goes to the current engine's `TweenModule`; without one it logs an error, starts
/// nothing and returns a dead handle. Tweens run in game time with exponential ease-out unless
/// told otherwise, start from the target's value at their first update unless given `From`,
/// and end exactly on their end value. A tween whose target is destroyed ends without callbacks.
class Tweens {
 public:
  /// Moves only the local x of `target` to `toX`.
  static Tween MoveLocalX(GameObject* target, float toX, float duration);
  /// Moves the world position of `target` to `to`.
  static Tween Move(GameObject* target, Vector3 to, float duration);
  /// Moves the anchored position of an interface object (its z is left alone).
  static Tween MoveAnchored(GameObject* target, Vector2 to, float duration);
  /// Scales `target` to the local scale `to`; pass the current z to leave z alone.
  static Tween Scale(GameObject* target, Vector3 to, float duration);
  /// Eases a float from `from` to `to`, reporting it to the update callback; `target` only
  /// groups the tween for Kill, Pause and Play and ends it when destroyed.
  static Tween Value(GameObject* target, float from, float to, float duration);

  /// Ends every tween of `target`; with `complete` each jumps to its end value and completes.
  static void Kill(GameObject* target, bool complete = false);
  /// Freezes every tween of `target`.
  static void Pause(GameObject* target);
  /// Resumes the paused tweens of `target`.
  static void Play(GameObject* target);
  /// Whether `target` has an unfinished tween (paused or delayed ones count).
  [[nodiscard]] static bool IsTweening(GameObject* target);
  /// Ends every tween of the engine without callbacks.
  static void KillAll();
};

}  // namespace engine
