#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace zarnith {

/// Visits every component of type T on an active object of the scene, roots in order and
/// each tree depth first, until `visit` returns false. Allocates nothing, so it may run on
/// hot paths.
template <class T, class Visit>
void ForEachObjectOfType(const engine::Scene& scene, Visit&& visit) {
  struct Walker {
    Visit& visit;
    bool Walk(const engine::GameObject& object) {
      if (!object.activeSelf()) return true;
      for (const auto& component : object.components()) {
        if (auto* found = dynamic_cast<T*>(component.get())) {
          if (!visit(*found)) return false;
        }
      }
      for (std::size_t i = 0; i < object.children().size(); ++i) {
        if (!Walk(*object.children()[i])) return false;
      }
      return true;
    }
  };
  Walker walker{visit};
  for (std::size_t i = 0; i < scene.roots().size(); ++i) {
    if (!walker.Walk(*scene.roots()[i])) return;
  }
}

/// The first component of type T on an active object of the scene, or null.
template <class T>
[[nodiscard]] T* FindObjectOfType(const engine::Scene& scene) {
  T* first = nullptr;
  ForEachObjectOfType<T>(scene, [&](T& found) {
    first = &found;
    return false;
  });
  return first;
}

/// How many components of type T sit on active objects of the scene.
template <class T>
[[nodiscard]] int CountObjectsOfType(const engine::Scene& scene) {
  int count = 0;
  ForEachObjectOfType<T>(scene, [&](T&) {
    ++count;
    return true;
  });
  return count;
}

}  // namespace zarnith
