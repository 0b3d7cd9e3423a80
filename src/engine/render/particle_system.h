#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {

/// A burst of small sprites flying out from the object's position, fading and shrinking over
/// their life. Simulated on scaled time in Update; drawn by the renderer at the object's
/// place in the hierarchy. Reports once when the last particle died after a Play.
class ParticleSystem : public Component {
 public:
  struct Particle {
    Vector2 position;  // world units
    Vector2 velocity;  // world units per second
    float age = 0.f;
    float lifetime = 1.f;
    float size = 10.f;
    float rotation = 0.f;
    Color color;
  };

  // Authored settings.
  int burstCount = 20;
  float lifetimeMin = 0.4f, lifetimeMax = 0.8f;
  float speedMin = 200.f, speedMax = 600.f;
  float sizeMin = 10.f, sizeMax = 24.f;
  /// World units per second squared, downward.
  float gravity = 900.f;
  Color startColor = Color::white();
  SpritePtr sprite;
  bool playOnAwake = false;

  void Awake() override;
  void Update() override;

  /// Emits a new burst (on top of any particles still alive).
  void Play();
  /// Removes every particle now; reports stopped if it was playing.
  void Stop();
  [[nodiscard]] bool isPlaying() const { return playing_; }
  [[nodiscard]] bool isStopped() const { return !playing_; }
  [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }
  /// Called once each time the system goes from playing to stopped.
  std::function<void()> onStopped;

 private:
  void Finish();
  std::vector<Particle> particles_;
  bool playing_ = false;
};

}  // namespace engine
