/*
 * Keeps hidden objects as children of pool objects and hands them out again by name. PutAway
 * hides, resets and reparents an object; Take searches the pool's children and copies the original
 * only when no name matches. Parentage is the only record of what is available, so there is no
 * separate list to keep in step.
 */
#include "game/board/recover.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace game {

void Recover::Awake() { Instance = this; }

void Recover::OnDestroy() {
  // If another instance has registered itself since, it stays registered.
  if (Instance == this) Instance = nullptr;
}

void Recover::PutAway(engine::GameObject* object, engine::GameObject* pool) {
  if (!object) return;
  object->SetActive(false);
  object->transform().SetPosition({0.f, 0.f, 0.f});
  object->transform().SetLocalRotation(0.f);
  // Without a pool the object is still hidden and reset but keeps its old parent.
  if (pool) object->SetParent(pool, true);
}

void Recover::SetSceneObjectInPool(engine::GameObject* object) { PutAway(object, HexsPool.get()); }
void Recover::SetParticleInPool(engine::GameObject* object) { PutAway(object, ParticlePool.get()); }
void Recover::SetHexsAnimePool(engine::GameObject* object) { PutAway(object, HexsAnimePool.get()); }

engine::GameObject* Recover::FindInPool(engine::GameObject* pool, std::string_view name) {
  if (!pool) return nullptr;
  for (const auto& child : pool->children()) {
    if (child->name == name) return child.get();
  }
  return nullptr;
}

engine::GameObject* Recover::Take(engine::GameObject* pool, std::string_view name, const engine::GameObject* original,
                                  engine::GameObject* parent) {
  if (engine::GameObject* pooled = FindInPool(pool, name)) {
    // Moving it out from under the pool is what marks it as taken.
    pooled->SetParent(parent, false);
    return pooled;
  }
  if (!original) {
    engine::LogError("game", "nothing to copy for '{}'", name);
    return nullptr;
  }
  engine::GameObject* copy = engine::Engine::current()->scene().Instantiate(*original, parent);
  // The copy bears the requested name, so after being put away it is found by the next Take for
  // that name.
  if (copy) copy->name = std::string(name);
  return copy;
}

}  // namespace game
