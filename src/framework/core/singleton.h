#pragma once

#include <mutex>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "framework/core/debugger.h"
#include "framework/core/find_objects.h"
#include "framework/core/type_name.h"

namespace zarnith {

/// Base of the framework's managers: a component of which the scene holds one, reached
/// through `Instance()`. The instance is found in the scene, or created on a new root object
/// named after T, and kept across scene loads. A derived class that overrides `OnEnable`
/// calls this one first.
template <class T>
class Singleton : public engine::Component {
 public:
  /// The single instance, found or created; null only when no engine is running. Holds the
  /// per-type lock throughout, so concurrent first calls still produce one instance.
  [[nodiscard]] static T* Instance() {
    std::lock_guard guard(_lock);
    engine::Engine* engine = engine::Engine::current();
    if (!engine) return nullptr;
    engine::Scene& scene = engine->scene();
    if (!_instance) {
      _instance = FindObjectOfType<T>(scene);
      if (CountObjectsOfType<T>(scene) > 1) {
        Debugger::LogError("[Singleton]- There should never be more than 1 singleton! ");
        return _instance.get();
      }
      if (!_instance) {
        // Adding the component wakes it at once (Awake, OnEnable), which may call back here;
        // the lock is re-entrant for that reason.
        engine::GameObject* object = scene.CreateRoot(FullTypeName<T>());
        _instance = object->AddComponent<T>();
        if (!_instance) return nullptr;
      }
      scene.DontDestroyOnLoad(_instance->gameObject());
    } else {
      DestroySecondCopy(scene);
    }
    return _instance.get();
  }

  /// True when no object of type T is active in the scene.
  [[nodiscard]] static bool IsMissingInScene() {
    engine::Engine* engine = engine::Engine::current();
    return !engine || CountObjectsOfType<T>(engine->scene()) == 0;
  }

  /// Destroys the instance's scene object (at the end of the frame) if there is an instance.
  static void DestroySingleton() {
    engine::Engine* engine = engine::Engine::current();
    if (engine && _instance) engine->scene().Destroy(_instance->gameObject());
  }

  /// Registers the instance and marks its object's name with " (Singleton)", each time the
  /// component is enabled.
  void OnEnable() override {
    _instance = Instance();
    if (T* instance = _instance.get()) instance->gameObject()->name += " (Singleton)";
  }

 protected:
  static inline engine::Ref<T> _instance;
  static inline const std::type_info& _type = typeid(T);
  static inline std::recursive_mutex _lock;

 private:
  // The copy to remove is the first one that is not the instance, wherever the instance
  // sits in the scene's order.
  static void DestroySecondCopy(engine::Scene& scene) {
    T* instance = _instance.get();
    T* extra = nullptr;
    ForEachObjectOfType<T>(scene, [&](T& found) {
      if (&found == instance) return true;
      extra = &found;
      return false;
    });
    if (!extra) return;
    if (extra->gameObject() == instance->gameObject()) {
      // Both copies on one object: removing the object would take the instance with it.
      scene.Destroy(extra);
      return;
    }
    scene.DestroyImmediate(extra->gameObject());
  }
};

}  // namespace zarnith
