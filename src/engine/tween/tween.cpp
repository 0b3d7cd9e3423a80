/*
 * Implements the handle through which callers adjust a running or waiting tween. Each call first
 * borrows the state through Live, then writes the setting into it or, when the tween is gone, does
 * nothing. Values and callbacks are also checked against the shape the tween's kind animates, and
 * a mismatch is logged and leaves the state as it was.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {
const char* KindName(TweenKind kind) {
  switch (kind) {
    case TweenKind::LocalX: return "local x";
    case TweenKind::Position: return "position";
    case TweenKind::AnchoredPosition: return "anchored position";
    case TweenKind::LocalScale: return "local scale";
    case TweenKind::Value: return "value";
  }
  return "?";
}

// The shape of value each kind animates, so a start value or callback of another shape is caught.
enum class Shape { Float, Vector2, Vector3 };

// Must agree with what each kind animates, as the From and OnUpdate overloads rely on it to decide
// which of the state's fields they may fill.
Shape ShapeOf(TweenKind kind) {
  switch (kind) {
    case TweenKind::LocalX:
    case TweenKind::Value: return Shape::Float;
    case TweenKind::AnchoredPosition: return Shape::Vector2;
    case TweenKind::Position:
    case TweenKind::LocalScale: return Shape::Vector3;
  }
  return Shape::Float;
}

bool Accepts(const TweenState& state, Shape shape, const char* what) {
  if (ShapeOf(state.kind) == shape) return true;
  // Reads, for example, "a local x tween cannot take a Vector2 start".
  LogError("engine", "a {} tween cannot take a {}", KindName(state.kind), what);
  return false;
}
}  // namespace

// Null for a default handle, for a state already freed and for one marked dead but still held by
// its owner. The lock ends on return, so the pointer must not be stored.
TweenState* Tween::Live() const {
  auto state = state_.lock();
  // The module owns the state; a handle only ever borrows it for the duration of one call.
  return state && !state->dead ? state.get() : nullptr;
}

Tween& Tween::From(float value) {
  if (auto* s = Live(); s && Accepts(*s, Shape::Float, "float start")) {
    // Float tweens keep their value in the x component of the shared Vector3.
    s->from.x = value;
    // A separate flag is needed because 0 is a valid start value.
    s->fromSet = true;
  }
  return *this;
}

Tween& Tween::From(Vector2 value) {
  if (auto* s = Live(); s && Accepts(*s, Shape::Vector2, "Vector2 start")) {
    s->from = Vector3(value);
    s->fromSet = true;
  }
  return *this;
}

Tween& Tween::From(Vector3 value) {
  if (auto* s = Live(); s && Accepts(*s, Shape::Vector3, "Vector3 start")) {
    s->from = value;
    s->fromSet = true;
  }
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto* s = Live()) s->ease = ease;
  return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
  if (auto* s = Live()) s->realTime = realTime;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // A negative delay counts as none.
  if (auto* s = Live()) s->delay = seconds > 0.f ? seconds : 0.f;
  return *this;
}

Tween& Tween::OnUpdate(std::function<void(float)> callback) {
  if (auto* s = Live(); s && Accepts(*s, Shape::Float, "float update callback")) {
    s->onUpdateFloat = std::move(callback);
  }
  return *this;
}

Tween& Tween::OnUpdate(std::function<void(Vector2)> callback) {
  if (auto* s = Live(); s && Accepts(*s, Shape::Vector2, "Vector2 update callback")) {
    // Two- and three-component tweens share one callback slot, so the Vector2 callback is wrapped
    // to drop z. Setting a callback again replaces the earlier one.
    s->onUpdateVector = [cb = std::move(callback)](Vector3 v) { cb(v.xy()); };
  }
  return *this;
}

Tween& Tween::OnUpdate(std::function<void(Vector3)> callback) {
  if (auto* s = Live(); s && Accepts(*s, Shape::Vector3, "Vector3 update callback")) {
    s->onUpdateVector = std::move(callback);
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto* s = Live()) s->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsAlive() const { return Live() != nullptr; }

double Tween::SecondsLeft() const {
  const TweenState* s = Live();
  if (!s) return 0;
  // Elapsed time counts from the start of the delay: a delay of 0.5 and a duration of 2 with 1
  // second elapsed leave 1.5. The floor of 0 covers an update that ran past the end.
  return std::max(0.0, static_cast<double>(s->delay) + static_cast<double>(s->duration) - s->elapsed);
}

}  // namespace engine
