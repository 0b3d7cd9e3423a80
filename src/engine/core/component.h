#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;

/// Identifies one started routine, to stop it later.
using RoutineId = std::uint64_t;

/// The per-frame hooks, as bits: a component is visited only in the phases it overrides.
enum FramePhase : std::uint8_t {
  kFixedUpdatePhase = 1,
  kUpdatePhase = 2,
  kLateUpdatePhase = 4,
  kEveryFramePhase = kFixedUpdatePhase | kUpdatePhase | kLateUpdatePhase,
};

/// Behaviour attached to a scene object. The owning object owns it. Hooks, in the order the
/// engine calls them:
/// - `Awake`: once, when the object first becomes live and active; authored fields are set,
///   other objects of the same build may not have woken yet. Register `instance` here.
/// - `OnEnable`: after Awake and each time the component becomes active and enabled.
/// - `Start`: once, in the frame after enabling, before the first `Update`.
/// - `FixedUpdate` (every 0.02 s of scaled time), `Update`, `LateUpdate`: each frame while
///   active and enabled.
/// - `OnDisable`: when it stops being active and enabled (deactivation, disable, destroy).
/// - `OnDestroy`: once, at the end of the frame in which it or its object was destroyed.
/// - `OnApplicationFocus`, `OnApplicationPause`, `OnApplicationQuit`: application events,
///   to every live component, even disabled ones (as the game's save logic expects).
/// Routines and invokes of a component stop when its object is deactivated or destroyed.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  [[nodiscard]] GameObject* gameObject() const { return owner_; }
  [[nodiscard]] Transform& transform() const;
  [[nodiscard]] bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  [[nodiscard]] bool isActiveAndEnabled() const;
  /// Takes the component out of its frame hooks (FixedUpdate, Update, LateUpdate) while it
  /// has nothing to do, and puts it back when work arrives. It keeps its place in the waking
  /// order: woken during a phase, it is visited in that pass only if it comes later than the
  /// component being visited. Its other hooks are not affected.
  void SetIdle(bool idle);
  [[nodiscard]] bool idle() const { return idle_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool hasFocus) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}

  /// Starts a routine owned by this component; it runs at once up to its first wait.
  RoutineId StartCoroutine(Routine routine);
  /// Starts a routine under a name, so `StopCoroutine(name)` can stop it.
  RoutineId StartCoroutine(std::string name, Routine routine);
  /// Stops every running routine of this component started under this name.
  void StopCoroutine(std::string_view name);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();
  [[nodiscard]] bool IsRunning(RoutineId id) const;

  /// Makes a method callable by name through `Invoke`; do it once, in the constructor.
  void RegisterInvokable(std::string name, std::function<void()> method);
  /// Calls the named method after `delay` seconds of scaled time. An unknown name is a
  /// programming error: it is logged and nothing is scheduled.
  void Invoke(std::string_view name, float delay);
  /// As Invoke, then again every `rate` seconds.
  void InvokeRepeating(std::string_view name, float delay, float rate);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  [[nodiscard]] bool IsInvoking(std::string_view name) const;
  [[nodiscard]] bool IsInvoking() const;
  /// Calls a registered method now; false when the name is unknown.
  bool CallByName(std::string_view name);

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;
  friend class PhaseList;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awakened_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
  bool destroyCalled_ = false;
  bool idle_ = false;
  std::uint8_t phases_ = kEveryFramePhase;
  // The lists of the scene it is on (the phase bits, and kAwaitingStart).
  std::uint8_t listed_ = 0;
  // Its place in the order of waking: every phase visits in this order.
  std::uint64_t wakeOrder_ = 0;
  std::unordered_map<std::string, std::function<void()>> invokables_;
};

/// The phases a component type overrides. A hook the type hides from us (declared private)
/// counts as overridden.
template <class T>
constexpr std::uint8_t FramePhasesOf() {
  std::uint8_t phases = 0;
  if (!requires {
        { &T::FixedUpdate } -> std::same_as<void (Component::*)()>;
      })
    phases |= kFixedUpdatePhase;
  if (!requires {
        { &T::Update } -> std::same_as<void (Component::*)()>;
      })
    phases |= kUpdatePhase;
  if (!requires {
        { &T::LateUpdate } -> std::same_as<void (Component::*)()>;
      })
    phases |= kLateUpdatePhase;
  return phases;
}

}  // namespace engine
