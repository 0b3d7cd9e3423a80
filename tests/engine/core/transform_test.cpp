/*
 * Checks where transforms land in the world, first for plain objects and rectangles nested in each
 * other, then for layouts mirrored from right to left. Each test builds a small tree in an engine
 * of its own and reads positions back from it. The Reference functions recompute the world map by
 * walking the parents, and both groups of tests compare against them. The mirroring tests also
 * compare a rectangle's world box under one direction with its box under the other.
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
  // The local position is taken from the transform itself, so this reference checks how levels
  // combine, not how anchors and pivots give a position. The hand-worked values in the tests cover
  // that part.
  const Vector3 lp = t.localPosition();
  const float rad = t.localRotation() * std::numbers::pi_v<float> / 180.f;
  const float cs = std::cos(rad), sn = std::sin(rad);
  const Vector3 s = t.localScale();
  // Scale comes first, then the turn: a and b are where the local x axis goes, c and d the y axis.
  // With a rotation of 90 and a scale of (2, 1), the point (1, 0) goes to (0, 2).
  const Affine2 local{cs * s.x, sn * s.x, -sn * s.y, cs * s.y, lp.x, lp.y};
  // The parent's map stands on the left because a point passes through the local map first.
  // Swapping the two would turn and scale the child's offset wrongly.
  return t.parent() ? ReferenceLocalToWorld(*t.parent()) * local : local;
}

// Depth is a plain sum up the chain, untouched by any rotation or scale: z 1 above z -2 gives -1.
float ReferenceWorldZ(const Transform& t) {
  float z = t.localPosition().z;
  for (const Transform* p = t.parent(); p; p = p->parent()) z += p->localPosition().z;
  return z;
}

void ExpectSameAsReference(const Transform& t) {
  const Affine2 m = t.localToWorld(), want = ReferenceLocalToWorld(t);
  EXPECT_FLOAT_EQ(m.a, want.a);
  EXPECT_FLOAT_EQ(m.b, want.b);
  EXPECT_FLOAT_EQ(m.c, want.c);
  EXPECT_FLOAT_EQ(m.d, want.d);
  // Translations add up products of large offsets, so their rounding grows with the numbers; they
  // get a fixed tolerance where the four axis values are held to a few float steps.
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
  // Each level brings something the one above lacks: an uneven scale, an off-centre pivot,
  // stretched anchors with a quarter turn, a corner anchor, a plain object with a flipped x, and a
  // rectangle under that plain object.
  GameObject* canvas = root->CreateChild("Canvas");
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
  plain->transform().SetLocalScale({-1, 1, 1});
  GameObject* under = plain->CreateChild("UnderPlain");
  under->transform().Place({0.5f, 0.5f}, {4, 4}, {8, 8});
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
  // The anchor lands at (200, 100), and the offset (-10, -5) brings the dot to (190, 95).
  dot->transform().Place({1, 1}, {-10, -5}, {4, 4});
  EXPECT_FLOAT_EQ(dot->transform().position().x, 190.f);
  EXPECT_FLOAT_EQ(dot->transform().position().y, 95.f);
}

TEST(TransformTest, VeryDeepChainsStillFollowTheRules) {
  Engine engine{std::make_unique<VirtualBackend>()};
  GameObject* node = engine.scene().CreateRoot("Level0", true);
  node->transform().sizeDelta = {1000, 1000};
  for (int i = 1; i <= 80; ++i) {
    node = node->CreateChild("Level");
    node->transform().anchorMin = {0.01f, 0.02f};
    node->transform().anchorMax = {0.99f, 0.97f};
    node->transform().sizeDelta = {0, 0};
    node->transform().SetAnchoredPosition3D({1, 0.5f, 0.25f});
    // The angles run 1, 2, 0 and repeat, so the last of the 80 levels is turned by 81 degrees in
    // all. Checking that one node is enough, as its map contains the map of every level above.
    node->transform().SetLocalRotation(static_cast<float>(i % 3));
  }
  ExpectSameAsReference(node->transform());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The world box of an interface object's rectangle.
Rect WorldBox(const Transform& t) {
  Vector2 corners[4];
  t.GetWorldCorners(corners);
  // Corners 0 and 2 are opposite each other. Taking the smaller coordinate and the absolute
  // difference keeps the box valid whichever of them is on the left, but it only bounds rectangles
  // that aren't turned.
  return {std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
          std::abs(corners[2].x - corners[0].x), std::abs(corners[2].y - corners[0].y)};
}

TEST(LayoutDirectionTest, RightToLeftPlacesEveryKindOfRectangleAtTheMirrorOfItsPlace) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
  };
  const Case cases[] = {
      {"centred, off to the left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-50, 10}, {40, 20}},
      {"pinned to the left edge", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {12, 0}, {30, 30}},
      {"pivot off centre", {0.5f, 1}, {0.5f, 1}, {0.2f, 1}, {20, -5}, {60, 10}},
      {"stretched over the left part", {0, 0}, {0.4f, 1}, {0.5f, 0.5f}, {3, 0}, {-10, -4}},
  };
  Engine engine{std::make_unique<VirtualBackend>()};
  GameObject* canvas = engine.scene().CreateRoot("Canvas", true);
  canvas->transform().sizeDelta = {400, 200};
  GameObject* panel = canvas->CreateChild("Panel");
  // Off the canvas centre on purpose: a panel at x 0 would mirror onto itself and hide a mistake
  // at this level.
  panel->transform().Place({0.5f, 0.5f}, {-60, 0}, {200, 100});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* box = panel->CreateChild(c.name);
    Transform& t = box->transform();
    t.anchorMin = c.anchorMin, t.anchorMax = c.anchorMax, t.pivot = c.pivot, t.sizeDelta = c.sizeDelta;
    t.SetAnchoredPosition(c.anchored);
    GameObject* inner = box->CreateChild("Inner");
    inner->transform().Place({0, 0}, {4, 4}, {6, 6});
    canvas->transform().SetLayoutDirection(LayoutDirection::LeftToRight);
    const Rect ltr = WorldBox(t), innerLtr = WorldBox(inner->transform());
    canvas->transform().SetLayoutDirection(LayoutDirection::RightToLeft);
    const Rect rtl = WorldBox(t), innerRtl = WorldBox(inner->transform());
    // The canvas is centred on x 0, so mirroring turns the old right edge into the new left one.
    // In the first case the box is centred at -60 - 50 = -110 and spans -130 to -90; mirrored it
    // spans 90 to 130, and x is 90.
    EXPECT_NEAR(rtl.x, -(ltr.x + ltr.width), 1e-3f);
    EXPECT_NEAR(rtl.y, ltr.y, 1e-3f);
    EXPECT_NEAR(rtl.width, ltr.width, 1e-3f);
    EXPECT_NEAR(innerRtl.x, -(innerLtr.x + innerLtr.width), 1e-3f) << "what it holds mirrors with it";
    // The values the code wrote stay as written: only where they land changes.
    EXPECT_EQ(t.anchoredPosition().x, c.anchored.x);
    EXPECT_EQ(t.pivot.x, c.pivot.x);
    for (const GameObject* o : {panel, box, inner}) ExpectSameAsReference(o->transform());
    canvas->transform().SetLayoutDirection(LayoutDirection::LeftToRight);
    EXPECT_NEAR(WorldBox(t).x, ltr.x, 1e-3f) << "and back again";
  }
}

TEST(LayoutDirectionTest, PositionsSetInAMirroredRectangleAreWhereTheyLand) {
  Engine engine{std::make_unique<VirtualBackend>()};
  GameObject* canvas = engine.scene().CreateRoot("Canvas", true);
  canvas->transform().sizeDelta = {400, 200};
  canvas->transform().SetLayoutDirection(LayoutDirection::RightToLeft);
  GameObject* box = canvas->CreateChild("Box");
  box->transform().Place({0, 0.5f}, {30, 0}, {20, 20});
  // The left edge is at -200, so the box would sit at -170 from left to right; mirrored, it is at
  // 170.
  EXPECT_NEAR(box->transform().position().x, 170.f, 1e-3f);
  // A tween or a drag writes where the object is to be, and there it is.
  box->transform().SetLocalPosition({-25, 5, 0});
  EXPECT_NEAR(box->transform().localPosition().x, -25.f, 1e-3f);
  EXPECT_NEAR(box->transform().position().x, -25.f, 1e-3f);
  box->transform().SetPosition({60, 0, 0});
  EXPECT_NEAR(box->transform().position().x, 60.f, 1e-3f);
  ExpectSameAsReference(box->transform());
}

TEST(LayoutDirectionTest, DirectionFollowsTheNearestSetAboveThroughMovesAndIslands) {
  Engine engine{std::make_unique<VirtualBackend>()};
  GameObject* canvas = engine.scene().CreateRoot("Canvas", true);
  canvas->transform().sizeDelta = {400, 200};
  GameObject* screen = canvas->CreateChild("Screen");
  GameObject* island = screen->CreateChild("Island");
  GameObject* cell = island->CreateChild("Cell");
  GameObject* other = engine.scene().CreateRoot("Other", true);
  // Set before the canvas gets its direction, so the later change has to travel down the tree and
  // stop here.
  island->transform().SetLayoutDirection(LayoutDirection::LeftToRight);
  canvas->transform().SetLayoutDirection(LayoutDirection::RightToLeft);

  EXPECT_TRUE(screen->transform().rightToLeft());
  // The two flags differ at an island: mirroredInParent follows the direction of the parent,
  // rightToLeft the object's own, which its children then take.
  EXPECT_TRUE(island->transform().mirroredInParent()) << "the island itself moves to its mirrored place";
  EXPECT_FALSE(island->transform().rightToLeft());
  EXPECT_FALSE(cell->transform().mirroredInParent()) << "inside the island nothing turns";

  // Made later, or moved in and out: each takes the direction of where it now is.
  GameObject* late = screen->CreateChild("Late");
  EXPECT_TRUE(late->transform().mirroredInParent());
  late->SetParent(other, false);
  EXPECT_FALSE(late->transform().mirroredInParent());
  late->SetParent(screen, false);
  EXPECT_TRUE(late->transform().rightToLeft());
  // Detach hands over ownership, and with no parent left there is no direction to inherit.
  std::unique_ptr<GameObject> detached = late->Detach();
  EXPECT_FALSE(detached->transform().rightToLeft());

  island->transform().SetLayoutDirection(LayoutDirection::Inherit);
  EXPECT_TRUE(cell->transform().mirroredInParent()) << "an island given up follows its parent again";
}

}  // namespace
}  // namespace engine
