#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/particle_system.h"

namespace game {

/// On every particle effect: once all its particle systems have stopped, the effect goes
/// back into its pool.
class ParticleAutoDestruction : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;

  void Start() override;
  void Update() override;
};

}  // namespace game
