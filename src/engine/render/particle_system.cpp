/*
 * Throws a burst of particles from the object's world position and moves them until they die. Play
 * appends particles, Update ages, moves and removes them, and both Update and Stop end a run
 * through Finish, which reports it once.
 */
#include "engine/render/particle_system.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace engine {
namespace {

// An empty or reversed range gives `low`, as the distribution needs low not above high.
float Between(std::mt19937& random, float low, float high) {
  if (high <= low) return low;
  return std::uniform_real_distribution<float>(low, high)(random);
}

}  // namespace

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  Engine* engine = Engine::current();
  if (!engine) {
    LogError("engine", "particle system '{}' played with no engine running", gameObject() ? gameObject()->name : "");
    return;
  }
  std::mt19937& random = engine->random();
  const Vector2 origin = transform().position().xy();
  for (int i = 0; i < burstCount; ++i) {
    Particle p;
    const float angle = Between(random, 0.f, 2.f * std::numbers::pi_v<float>);
    const float speed = Between(random, speedMin, speedMax);
    p.position = origin;
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // The floor keeps the lifetime above zero, as the renderer divides the age by it.
    p.lifetime = std::max(1e-3f, Between(random, lifetimeMin, lifetimeMax));
    p.size = Between(random, sizeMin, sizeMax);
    p.rotation = Between(random, 0.f, 360.f);
    p.color = startColor;
    particles_.push_back(p);
  }
  playing_ = true;
}

void ParticleSystem::Update() {
  const float dt = Time::deltaTime;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position = p.position + p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  // A burst of zero particles finishes here too, at the next Update after Play.
  if (playing_ && particles_.empty()) Finish();
}

void ParticleSystem::Stop() {
  // Cleared before the callback runs, so a burst that `onStopped` starts with Play is kept.
  particles_.clear();
  if (playing_) Finish();
}

void ParticleSystem::Finish() {
  // The flag drops first for the same reason: a Play inside the callback sets it again and it
  // stays set.
  playing_ = false;
  if (onStopped) onStopped();
}

}  // namespace engine
