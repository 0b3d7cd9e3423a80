#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace app {

/// The framework demo's fireworks: every `interval` seconds it takes `sparkCount` sparks from
/// the framework's pool, flings them out from its object's position, and gives each back to
/// the pool when its life is over. A status label shows how the pool is used.
class DemoBurst : public engine::Component {
 public:
  DemoBurst();

  float interval = 0.9f;
  int sparkCount = 28;
  float lifetime = 1.3f;
  engine::Ref<engine::Text> status;

  /// Greets with a toast and fires the first burst.
  void Start() override;
  /// Moves, fades and returns the sparks; fires a burst when one is due.
  void Update() override;

  /// Sparks in flight.
  [[nodiscard]] int sparksInFlight() const { return static_cast<int>(sparks_.size()); }
  /// Bursts fired so far.
  [[nodiscard]] int bursts() const { return bursts_; }

 private:
  struct Spark {
    engine::Ref<engine::GameObject> object;
    engine::Vector2 velocity;
    float age = 0.f;
  };
  void Fire();

  std::unique_ptr<engine::GameObject> template_;
  std::vector<Spark> sparks_;
  float nextBurst_ = 0.f;
  int bursts_ = 0;
};

}  // namespace app
