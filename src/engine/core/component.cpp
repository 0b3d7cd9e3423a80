/*
 * Keeps a component's enabled and idle state and forwards its routines and delayed calls to the
 * current engine. State changes are stored first and then passed to the owner's scene through
 * Track. Routines and invokes are filed under the component's pointer, while the methods that
 * invokes name stay in its own table. Without a current engine, stops and cancels do nothing and
 * queries answer false.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/hierarchy_version.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace engine {

Component::~Component() { HierarchyVersion::Changed(); }

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  HierarchyVersion::Changed();
  // The flag is already stored, so a component that is not yet awake or active keeps the choice,
  // but no hook runs now.
  if (!owner_ || !owner_->isLive() || !owner_->activeInHierarchy() || !awakened_) return;
  if (value && !enableCalled_) {
    // Set before the hook runs, so an OnEnable that calls SetEnabled(false) finds consistent state
    // and gets its OnDisable at once. The flag also keeps the two hooks paired.
    enableCalled_ = true;
    owner_->scene()->Track(*this);
    OnEnable();
  } else if (!value && enableCalled_) {
    enableCalled_ = false;
    owner_->scene()->Track(*this);
    OnDisable();
  }
}

void Component::SetIdle(bool idle) {
  if (idle_ == idle) return;
  idle_ = idle;
  // Without a scene there is nothing to update; idle_ still holds the request.
  if (owner_ && owner_->scene()) owner_->scene()->Track(*this);
}

RoutineId Component::StartCoroutine(Routine routine) { return StartCoroutine(std::string(), std::move(routine)); }

RoutineId Component::StartCoroutine(std::string name, Routine routine) {
  Engine* engine = Engine::current();
  if (!engine || !owner_ || !owner_->activeInHierarchy()) {
    LogWarning("engine", "routine '{}' not started: its object is inactive or outside the scene", name);
    // 0 stands for "no routine started".
    return 0;
  }
  return engine->routines().Start(this, std::move(name), std::move(routine));
}

void Component::StopCoroutine(std::string_view name) {
  if (Engine* engine = Engine::current()) engine->routines().StopNamed(this, name);
}

void Component::StopCoroutine(RoutineId id) {
  if (Engine* engine = Engine::current()) engine->routines().Stop(id);
}

void Component::StopAllCoroutines() {
  if (Engine* engine = Engine::current()) engine->routines().StopAll(this);
}

bool Component::IsRunning(RoutineId id) const {
  Engine* engine = Engine::current();
  return engine && engine->routines().IsRunning(id);
}

void Component::RegisterInvokable(std::string name, std::function<void()> method) {
  // Registering a name again replaces the earlier method.
  invokables_[std::move(name)] = std::move(method);
}

void Component::Invoke(std::string_view name, float delay) { InvokeRepeating(name, delay, 0.f); }

void Component::InvokeRepeating(std::string_view name, float delay, float rate) {
  // The name is checked when scheduling, so a method must be registered before it is invoked.
  if (!invokables_.contains(std::string(name))) {
    LogError("engine", "Invoke of unknown method '{}'", name);
    return;
  }
  Engine* engine = Engine::current();
  if (!engine) return;
  // The due time is absolute: a delay of 2 at time 12.5 is scheduled for 14.5.
  engine->invokes().Schedule(this, std::string(name), Time::preciseTime + delay, rate);
}

void Component::CancelInvoke(std::string_view name) {
  if (Engine* engine = Engine::current()) engine->invokes().Cancel(this, name);
}

void Component::CancelInvoke() {
  if (Engine* engine = Engine::current()) engine->invokes().CancelAll(this);
}

bool Component::IsInvoking(std::string_view name) const {
  Engine* engine = Engine::current();
  return engine && engine->invokes().IsPending(this, name);
}

bool Component::IsInvoking() const {
  Engine* engine = Engine::current();
  return engine && engine->invokes().IsPending(this);
}

bool Component::CallByName(std::string_view name) {
  auto it = invokables_.find(std::string(name));
  if (it == invokables_.end()) return false;
  it->second();
  return true;
}

}  // namespace engine
