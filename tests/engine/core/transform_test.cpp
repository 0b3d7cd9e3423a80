/*
 * Compares each transform's world map with a slow, simple reference computed from local values.
 * The reference recurses up the parents and multiplies one matrix per level, so it shares no
 * intermediate world result with the transform being tested. It does take the local position from
 * the transform itself, so anchor and pivot arithmetic is pinned separately by one case worked out
 * by hand. A deep chain then checks that small errors do not build up.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {

// The rules read level by level, each from the public values of its own transform.
Affine2 ReferenceLocalToWorld(const Transform& t) {
  const Vector3 lp = t.localPosition();
  const float rad = t.localRotation() * std::numbers::pi_v<float> / 180.f;
  const float cs = std::cos(rad), sn = std::sin(rad);
  const Vector3 s = t.localScale();
  // Scale first, then rotation, then translation. With 30 degrees and scale (2, 0.5) the first
  // four values are about 1.732, 1, -0.25 and 0.433.
  const Affine2 local{cs * s.x, sn * s.x, -sn * s.y, cs * s.y, lp.x, lp.y};
  // The parent's map stands on the left, so a point passes through the local map first.
  return t.parent() ? ReferenceLocalToWorld(*t.parent()) * local : local;
}

float ReferenceWorldZ(const Transform& t) {
  float z = t.localPosition().z;
  // Depth is a plain sum of local z values; neither scale nor rotation affects it.
  for (const Transform* p = t.parent(); p; p = p->parent()) z += p->localPosition().z;
  return z;
}

void ExpectSameAsReference(const Transform& t) {
  const Affine2 m = t.localToWorld(), want = ReferenceLocalToWorld(t);
  EXPECT_FLOAT_EQ(m.a, want.a);
  EXPECT_FLOAT_EQ(m.b, want.b);
  EXPECT_FLOAT_EQ(m.c, want.c);
  EXPECT_FLOAT_EQ(m.d, want.d);
  // Offsets add up products of larger numbers, so they get an absolute tolerance, while the four
  // linear values must agree to within a few float steps.
  EXPECT_NEAR(m.tx, want.tx, 1e-3f);
  EXPECT_NEAR(m.ty, want.ty, 1e-3f);
  EXPECT_NEAR(t.position().z, ReferenceWorldZ(t), 1e-4f);
}

TEST(TransformTest, WorldMapFollowsPlainAndRectangleParentsLevelByLevel) {
  Engine engine{std::make_unique<VirtualBackend>()};
  GameObject* root = engine.scene().CreateRoot("Root");
  root->transform().SetLocalPosition({10, -4, 1});
  root->transform().SetLocalRotation(30);
  root->transform().SetLocalScale({2, 0.5f, 1});
  GameObject* canvas = root->CreateChild("Canvas");
  // These are plain fields set without a setter call, so the world map has to reflect them when it
  // is read later.
  canvas->transform().sizeDelta = {200, 100};
  canvas->transform().pivot = {0.25f, 0.75f};
  GameObject* panel = canvas->CreateChild("Panel");
  panel->transform().anchorMin = {0.1f, 0.2f};
  panel->transform().anchorMax = {0.9f, 1.f};
  panel->transform().sizeDelta = {-20, 10};
  panel->transform().pivot = {1, 0};
  panel->transform().SetAnchoredPosition3D({5, 7, -2});
  panel->transform().SetLocalRotation(-90);
  GameObject* corner = panel->CreateChild("Corner");
  corner->transform().Place({1, 1}, {-3, -3}, {6, 6});
  GameObject* plain = corner->CreateChild("Plain", false);
  plain->transform().SetLocalPosition({1, 2, 0.5f});
  // A negative x scale mirrors the axis, which adds a flip to the chain for the object below.
  plain->transform().SetLocalScale({-1, 1, 1});
  GameObject* under = plain->CreateChild("UnderPlain");
  under->transform().Place({0.5f, 0.5f}, {4, 4}, {8, 8});
  // Checked after the whole tree is set up, so a value kept from before a parent changed would
  // show as a difference.
  for (const GameObject* o : {root, canvas, panel, corner, plain, under}) {
    SCOPED_TRACE(o->name);
    ExpectSameAsReference(o->transform());
  }
  // One value worked out by hand: the top-right anchor of an unturned 200 x 100 rectangle
  // whose pivot sits at its lower left.
  GameObject* box = engine.scene().CreateRoot("Box", true);
  box->transform().sizeDelta = {200, 100};
  box->transform().pivot = {0, 0};
  GameObject* dot = box->CreateChild("Dot");
  // The anchor (1, 1) lies at (200, 100) from the lower left, and the offset (-10, -5) gives (190,
  // 95).
  dot->transform().Place({1, 1}, {-10, -5}, {4, 4});
  EXPECT_FLOAT_EQ(dot->transform().position().x, 190.f);
  EXPECT_FLOAT_EQ(dot->transform().position().y, 95.f);
}

TEST(TransformTest, VeryDeepChainsStillFollowTheRules) {
  Engine engine{std::make_unique<VirtualBackend>()};
  GameObject* node = engine.scene().CreateRoot("Level0", true);
  node->transform().sizeDelta = {1000, 1000};
  // With the root this makes a chain of 81 transforms, each anchored inside the one above.
  for (int i = 1; i <= 80; ++i) {
    node = node->CreateChild("Level");
    node->transform().anchorMin = {0.01f, 0.02f};
    node->transform().anchorMax = {0.99f, 0.97f};
    node->transform().sizeDelta = {0, 0};
    node->transform().SetAnchoredPosition3D({1, 0.5f, 0.25f});
    // Cycles through 0, 1 and 2 degrees, so neighbouring levels differ; the turns add up to 81
    // degrees at the bottom.
    node->transform().SetLocalRotation(static_cast<float>(i % 3));
  }
  // The deepest node is enough, since its map is the product of every level above it.
  ExpectSameAsReference(node->transform());
}

}  // namespace
}  // namespace engine
