/*
 * Static entry points that forward each call to the tween module of whichever engine is current at
 * that moment. Starting calls go through one helper that takes the end value as a Vector3, with
 * float kinds filling only x; the control calls look the module up themselves. No tween state is
 * kept here.
 */
#include "engine/tween/tweens.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/tween_module.h"

namespace engine {
namespace {
TweenModule* Module() {
  Engine* engine = Engine::current();
  TweenModule* module = engine ? engine->GetModule<TweenModule>() : nullptr;
  if (!module) LogError("engine", "tweens need a running engine with a TweenModule");
  return module;
}

// A default Tween stands in when there is no module, so a caller such as Value can still call From
// on the result.
Tween StartOn(TweenKind kind, GameObject* target, Vector3 to, float duration) {
  TweenModule* module = Module();
  return module ? module->Start(kind, target, to, duration) : Tween{};
}
}  // namespace

Tween Tweens::MoveLocalX(GameObject* target, float toX, float duration) {
  return StartOn(TweenKind::LocalX, target, {toX, 0.f, 0.f}, duration);
}

Tween Tweens::Move(GameObject* target, Vector3 to, float duration) {
  return StartOn(TweenKind::Position, target, to, duration);
}

Tween Tweens::MoveAnchored(GameObject* target, Vector2 to, float duration) {
  return StartOn(TweenKind::AnchoredPosition, target, Vector3(to), duration);
}

Tween Tweens::Scale(GameObject* target, Vector3 to, float duration) {
  return StartOn(TweenKind::LocalScale, target, to, duration);
}

Tween Tweens::Value(GameObject* target, float from, float to, float duration) {
  // This kind has no property on the target to read a start from, so the start is given here:
  // Value(bg, 0, 0.7, 0.35) runs from 0 to to.x = 0.7.
  return StartOn(TweenKind::Value, target, {to, 0.f, 0.f}, duration).From(from);
}

void Tweens::Kill(GameObject* target, bool complete) {
  if (TweenModule* module = Module()) module->Kill(target, complete);
}

void Tweens::Pause(GameObject* target) {
  if (TweenModule* module = Module()) module->Pause(target);
}

void Tweens::Play(GameObject* target) {
  if (TweenModule* module = Module()) module->Play(target);
}

bool Tweens::IsTweening(GameObject* target) {
  TweenModule* module = Module();
  return module && module->IsTweening(target);
}

void Tweens::KillAll() {
  if (TweenModule* module = Module()) module->KillAll();
}

}  // namespace engine
