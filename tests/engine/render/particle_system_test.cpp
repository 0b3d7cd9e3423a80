/*
 * Plays particle bursts inside a small engine on a VirtualBackend, where time moves only as the
 * tests call Step or Advance. MakeSystem puts a system into the scene and ties its onStopped
 * callback to the fixture's stops counter. The tests then compare the particle list, the play
 * state and the number of reports. The system belongs to the engine's scene, so its pointer must
 * not be used after that engine is gone.
 */
#include "engine/render/particle_system.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  // The position is set on the parent and the effect stays a child without an offset of its own,
  // so a burst that used the local position would start at the origin and be noticed.
  ParticleSystem* MakeSystem(Engine& engine, Vector2 at = {0, 0}) {
    GameObject* parent = engine.scene().CreateRoot("Zone");
    parent->transform().SetLocalPosition({at.x, at.y, 0});
    auto* system = parent->CreateChild("Effect", false)->AddComponent<ParticleSystem>();
    system->burstCount = 12;
    system->lifetimeMin = 0.2f;
    system->lifetimeMax = 0.5f;
    system->onStopped = [this] { ++stops; };
    return system;
  }

  // A new engine for each call means that the seed is the only thing that differs between runs.
  // The positions are copied out before the engine is destroyed.
  std::vector<Vector2> PositionsAfter(std::uint64_t seed, int frames) {
    Engine engine(std::make_unique<VirtualBackend>(), seed);
    ParticleSystem* system = MakeSystem(engine);
    engine.Step();
    system->Play();
    for (int i = 0; i < frames; ++i) engine.Step();
    std::vector<Vector2> out;
    for (const auto& p : system->particles()) out.push_back(p.position);
    return out;
  }

  int stops = 0;
};

TEST_F(ParticleSystemTest, BurstStartsAtTheObjectsWorldPositionWithinTheRanges) {
  Engine engine(std::make_unique<VirtualBackend>());
  ParticleSystem* system = MakeSystem(engine, {30, -40});
  EXPECT_TRUE(system->isStopped());
  system->Play();
  ASSERT_EQ(system->particles().size(), 12u);
  EXPECT_TRUE(system->isPlaying());
  for (const auto& p : system->particles()) {
    EXPECT_EQ(p.position, (Vector2{30, -40}));
    // The small slack allows for rounding when the length is computed back from the velocity's
    // components.
    EXPECT_GE(p.velocity.Length(), system->speedMin - 1e-3f);
    EXPECT_LE(p.velocity.Length(), system->speedMax + 1e-3f);
    EXPECT_GE(p.lifetime, system->lifetimeMin);
    EXPECT_LE(p.lifetime, system->lifetimeMax);
    EXPECT_GE(p.size, system->sizeMin);
    EXPECT_LE(p.size, system->sizeMax);
  }
  system->Play();  // a second burst adds to the first
  EXPECT_EQ(system->particles().size(), 24u);
}

TEST_F(ParticleSystemTest, AllDieAndStoppedIsReportedOnce) {
  Engine engine(std::make_unique<VirtualBackend>());
  ParticleSystem* system = MakeSystem(engine);
  engine.Step();
  system->Play();
  // 0.1 seconds is below the shortest lifetime of 0.2, so the burst is still alive; the next 0.5
  // bring the total past the longest, 0.5.
  engine.Advance(0.1);
  EXPECT_TRUE(system->isPlaying());
  EXPECT_FALSE(system->particles().empty());
  engine.Advance(0.5);
  EXPECT_TRUE(system->particles().empty());
  EXPECT_TRUE(system->isStopped());
  EXPECT_EQ(stops, 1);
  engine.Advance(0.5);
  EXPECT_EQ(stops, 1);

  system->Play();  // a replay reports again when it ends
  engine.Advance(0.6);
  EXPECT_EQ(stops, 2);
}

TEST_F(ParticleSystemTest, StopClearsAndReportsOnlyWhilePlaying) {
  Engine engine(std::make_unique<VirtualBackend>());
  ParticleSystem* system = MakeSystem(engine);
  // Nothing has been played yet, so this Stop must not report.
  system->Stop();
  EXPECT_EQ(stops, 0);
  system->Play();
  system->Stop();
  EXPECT_TRUE(system->particles().empty());
  EXPECT_TRUE(system->isStopped());
  EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, EmptyBurstStopsOnTheNextUpdate) {
  Engine engine(std::make_unique<VirtualBackend>());
  ParticleSystem* system = MakeSystem(engine);
  system->burstCount = 0;
  // This step comes before Play, so the first update to see the empty burst is the one below.
  engine.Step();
  system->Play();
  EXPECT_TRUE(system->isPlaying());  // an effect pool sees it playing until the next frame
  engine.Step();
  EXPECT_TRUE(system->isStopped());
  EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, GravityPullsDownAndTimeScaleFreezes) {
  Engine engine(std::make_unique<VirtualBackend>());
  ParticleSystem* system = MakeSystem(engine);
  // Far longer than the few steps taken here, so no particle dies and the indices of the copies
  // keep matching the live list.
  system->lifetimeMin = system->lifetimeMax = 5.f;
  engine.Step();
  system->Play();
  const std::vector<ParticleSystem::Particle> before = system->particles();
  engine.Step();
  ASSERT_EQ(system->particles().size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_LT(system->particles()[i].velocity.y, before[i].velocity.y);
    EXPECT_NE(system->particles()[i].position, before[i].position);
  }
  Time::timeScale = 0.f;
  // Copied after the particles were seen moving, so standing still in the next step is due to the
  // time scale.
  const std::vector<ParticleSystem::Particle> frozen = system->particles();
  engine.Step();
  for (std::size_t i = 0; i < frozen.size(); ++i) EXPECT_EQ(system->particles()[i].position, frozen[i].position);
}

TEST_F(ParticleSystemTest, SameSeedSameFlightOtherSeedOtherFlight) {
  const auto a = PositionsAfter(7, 10);
  const auto b = PositionsAfter(7, 10);
  const auto c = PositionsAfter(8, 10);
  // Makes sure the flights are still in the air after 10 frames; two empty lists would be equal
  // whatever the seed.
  ASSERT_EQ(a.size(), 12u);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST_F(ParticleSystemTest, PlayOnAwakeBurstsWhenTheObjectWakes) {
  Engine engine(std::make_unique<VirtualBackend>());
  auto tree = std::make_unique<GameObject>("Effect");
  auto* system = tree->AddComponent<ParticleSystem>();
  system->playOnAwake = true;
  system->burstCount = 5;
  EXPECT_TRUE(system->particles().empty());
  // The object wakes on joining the scene, so playOnAwake and burstCount have to be set before
  // this. The burst is there at once, without a Step.
  engine.scene().AddRoot(std::move(tree));
  EXPECT_EQ(system->particles().size(), 5u);
  EXPECT_TRUE(system->isPlaying());
}

}  // namespace
}  // namespace engine
