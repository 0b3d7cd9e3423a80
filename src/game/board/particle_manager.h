#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

/// Plays the particle burst that belongs to a cell's look where the cell is cleared (or at
/// the trash gauge, for a thrown piece). Effects are pooled by template name.
class ParticleManager : public engine::Component {
 public:
  static inline ParticleManager* Instance = nullptr;

  /// Parent of the effects while they play.
  engine::Ref<engine::GameObject> particlePlayZone;
  /// The effect started last.
  engine::Ref<engine::GameObject> NewPS;
  /// When 1, the next effect plays at the trash gauge.
  std::int32_t isTrash = 0;

  void Awake() override;
  void OnDestroy() override;

  /// Starts the effect of the colour-table entry whose sprite is the object's sprite; none
  /// when no entry matches.
  void NewAnime(engine::GameObject* obj);
};

}  // namespace game
