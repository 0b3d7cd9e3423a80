/*
 * Gathers the particle systems under its object once in Start, then polls them on each update and
 * retires the whole effect as soon as none is running.
 */
#include "game/board/particle_auto_destruction.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/board/recover.h"

namespace game {

void ParticleAutoDestruction::Start() {
  std::vector<engine::ParticleSystem*> systems;
  gameObject()->GetComponentsInChildren(systems, true);
  particleSystems.assign(systems.begin(), systems.end());
}

void ParticleAutoDestruction::Update() {
  // A null entry counts as stopped, and an empty list does too, so an effect without systems is
  // put away on its first update.
  const bool stopped = std::all_of(particleSystems.begin(), particleSystems.end(),
                                   [](const auto& system) { return !system || system->isStopped(); });
  if (!stopped) return;
  if (Recover* pools = Recover::Instance) {
    pools->SetParticleInPool(gameObject());
  } else {
    gameObject()->SetActive(false);
  }
}

}  // namespace game
