#pragma once

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace game {

/// The first component of type T anywhere in the running engine's scene, inactive objects
/// included; null without an engine or without one.
template <class T>
[[nodiscard]] T* FindObjectOfType() {
  engine::Engine* engine = engine::Engine::current();
  if (!engine) return nullptr;
  for (const auto& root : engine->scene().roots()) {
    if (T* found = root->GetComponentInChildren<T>(true)) return found;
  }
  return nullptr;
}

}  // namespace game
