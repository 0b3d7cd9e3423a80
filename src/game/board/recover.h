#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

/// The pools of hidden objects: pieces, clearing copies and particle effects. Nothing is
/// destroyed during play; objects are put away here and taken back by name.
class Recover : public engine::Component {
 public:
  static inline Recover* Instance = nullptr;

  engine::Ref<engine::GameObject> ParticlePool;
  engine::Ref<engine::GameObject> HexsPool;
  engine::Ref<engine::GameObject> HexsAnimePool;

  void Awake() override;
  void OnDestroy() override;

  /// Puts a piece away into `HexsPool`.
  void SetSceneObjectInPool(engine::GameObject* object);
  /// Puts a particle effect away into `ParticlePool`.
  void SetParticleInPool(engine::GameObject* object);
  /// Puts a clearing copy away into `HexsAnimePool`.
  void SetHexsAnimePool(engine::GameObject* object);

  /// Putting away: hidden, at the origin without rotation, a child of the pool.
  static void PutAway(engine::GameObject* object, engine::GameObject* pool);
  /// The first direct child of `pool` with this name, or null.
  [[nodiscard]] static engine::GameObject* FindInPool(engine::GameObject* pool, std::string_view name);
  /// Taking: the pooled object of that name moved under `parent` (still hidden), or else a
  /// new copy of `original` made under `parent` and named `name`. Null when there is neither.
  static engine::GameObject* Take(engine::GameObject* pool, std::string_view name, const engine::GameObject* original,
                                  engine::GameObject* parent);
};

}  // namespace game
