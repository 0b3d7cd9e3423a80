/*
 * Checks which collider a ray or a point meets, and at what distance and normal, for boxes,
 * circles and polygons. The fixture's helpers place named objects in the scene of a fresh engine;
 * the static Physics2D calls then search it, and most checks compare the name of the object hit. A
 * ray with a zero direction serves as a point query. Creation order matters throughout, since a
 * later object in the hierarchy lies on top and wins a tie.
 */
#include "engine/physics/physics_2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"

namespace engine {
namespace {

// The members are public because the lambdas in CastsSeeWhatChangedSinceTheLastCast reach them
// through a Physics2DTest reference, which protected access would refuse.
class Physics2DTest : public ::testing::Test {
 public:
  GameObject* Object(const std::string& name, Vector2 at, GameObject* parent = nullptr) {
    GameObject* o = parent ? parent->CreateChild(name, false) : engine.scene().CreateRoot(name);
    // Set after parenting and in world space, so the place asked for doesn't depend on the parent.
    o->transform().SetPosition(Vector3(at));
    return o;
  }
  BoxCollider2D* Box(const std::string& name, Vector2 at, Vector2 size, GameObject* parent = nullptr) {
    auto* box = Object(name, at, parent)->AddComponent<BoxCollider2D>();
    box->size = size;
    return box;
  }
  // An empty hit tests false and its gameObject is not touched.
  static std::string NameOf(const RaycastHit2D& hit) { return hit ? hit.gameObject->name : "none"; }

  Engine engine{std::make_unique<VirtualBackend>()};
};

TEST_F(Physics2DTest, PointQueryHitsTheColliderContainingThePoint) {
  Box("Box", {0, 0}, {100, 100});
  Object("Circle", {300, 0})->AddComponent<CircleCollider2D>()->radius = 50;
  auto* hex = Object("Hex", {-300, 0})->AddComponent<PolygonCollider2D>();
  for (int i = 0; i < 6; ++i) {
    const float a = static_cast<float>(i) * 3.14159265f / 3.f;
    // Points are relative to the object. The corners lie 50 from its centre, at (50, 0), (25,
    // 43.3) and so on, so the top edge is at y 43.3 and the query at (-300, 43) is only just
    // inside.
    hex->points.push_back({50 * std::cos(a), 50 * std::sin(a)});
  }
  struct Case {
    Vector2 point;
    const char* expected;
  };
  // The corner (50, -50) belongs to the box, so edges count as inside. The point (340, 40) is 56.6
  // from the circle's centre, beyond its radius of 50.
  for (const Case c : {Case{{10, 10}, "Box"}, Case{{50, -50}, "Box"}, Case{{330, 0}, "Circle"},
                       Case{{340, 40}, "none"},  // in the circle's square, outside the circle
                       Case{{-260, 0}, "Hex"}, Case{{-300, 43}, "Hex"},
                       Case{{-255, 40}, "none"},  // beyond a slanted edge of the hexagon
                       Case{{1000, 0}, "none"}}) {
    SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
    const RaycastHit2D hit = Physics2D::Raycast(c.point, {0, 0});
    EXPECT_EQ(NameOf(hit), c.expected);
    if (hit) {
      EXPECT_FLOAT_EQ(hit.distance, 0.f);
      EXPECT_EQ(hit.point, c.point);
      EXPECT_EQ(hit.transform, &hit.collider->transform());
    }
    Collider2D* overlap = Physics2D::OverlapPoint(c.point);
    EXPECT_EQ(overlap ? overlap->gameObject()->name : "none", c.expected);
  }
}

TEST_F(Physics2DTest, IgnoreRaycastLayerIsSkippedUnlessAskedFor) {
  Box("Hex_4_4", {0, 0}, {100, 100});
  BoxCollider2D* piece = Box("Piece", {0, 0}, {50, 50});  // on top of the cell
  piece->gameObject()->layer = kIgnoreRaycastLayer;
  // With no mask given, the ignored layer is left out, so the cell answers although the piece lies
  // over it.
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {0, 0})), "Hex_4_4");
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {0, 0}, 1.f, Physics2D::AllLayers)), "Piece");
  piece->gameObject()->layer = 5;
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {0, 0})), "Piece");
  // A mask has one bit for each layer number: 1 << 0 admits the cell on layer 0 and leaves out the
  // piece on layer 5.
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {0, 0}, 1.f, 1 << 0)), "Hex_4_4");
}

TEST_F(Physics2DTest, ShortDownwardRayFindsTheColliderJustBelow) {
  BoxCollider2D* trash = Box("TrashBtn", {0, -50.5f}, {100, 100});  // top edge 0.5 below
  // The direction's length doesn't count: reach and distance are in world units. If -60 scaled
  // them, the hit would not be reported at 0.5.
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {0, -60}, 1.f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject->name, "TrashBtn");
  EXPECT_NEAR(hit.distance, 0.5f, 1e-4f);
  EXPECT_NEAR(hit.point.y, -0.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);

  trash->transform().SetPosition({0, -52, 0});  // top edge 2 below: out of reach
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, -60}, 1.f));
  EXPECT_TRUE(Physics2D::Raycast({0, 0}, {0, -60}, 3.f));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 60}, 1000.f)) << "nothing above";

  // Starting inside counts at once.
  hit = Physics2D::Raycast({0, -60}, {0, -60}, 1.f);
  ASSERT_TRUE(hit);
  EXPECT_FLOAT_EQ(hit.distance, 0.f);
}

TEST_F(Physics2DTest, InactiveObjectsAndDisabledCollidersAreIgnored) {
  Box("Below", {0, 0}, {100, 100});
  GameObject* board = Object("Board", {0, 0});
  BoxCollider2D* cell = Box("Cell", {0, 0}, {100, 100}, board);
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {0, 0})), "Cell") << "later in hierarchy order wins the tie";
  board->SetActive(false);
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {0, 0})), "Below");
  board->SetActive(true);
  cell->SetEnabled(false);
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {0, 0})), "Below");
  // Enabled again first, so that Cell would win the next cast if it were still there; only its
  // destruction can explain the answer Below.
  cell->SetEnabled(true);
  engine.scene().Destroy(board);
  // A frame runs before the cast, so the check doesn't ask Destroy to take effect at once.
  engine.Step();
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {0, 0})), "Below");
}

TEST_F(Physics2DTest, NearestHitWinsAndEqualDistancesGoToTheOneOnTop) {
  Box("Far", {0, -300}, {100, 100});
  Box("NearA", {0, -150}, {100, 100});
  Box("NearB", {20, -150}, {100, 100});  // same top edge, later in order
  // At x 10 the ray crosses both near boxes, whose tops are at -150 + 50 = -100, so they tie at
  // 100. Far follows at 250.
  const RaycastHit2D hit = Physics2D::Raycast({10, 0}, {0, -1});
  EXPECT_EQ(NameOf(hit), "NearB");
  EXPECT_NEAR(hit.distance, 100.f, 1e-3f);
  const std::vector<RaycastHit2D> all = Physics2D::RaycastAll({10, 0}, {0, -1});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(NameOf(all[0]), "NearB");
  EXPECT_EQ(NameOf(all[1]), "NearA");
  EXPECT_EQ(NameOf(all[2]), "Far");
}

TEST_F(Physics2DTest, ShapesFollowTheObjectsWorldTransform) {
  // A 10 × 10 box stretched 10 times along local x, then turned upright: 10 wide, 100 tall.
  GameObject* parent = Object("Parent", {0, 0});
  parent->transform().SetLocalRotation(90.f);
  BoxCollider2D* box = Box("Post", {0, 0}, {10, 10}, parent);
  box->transform().SetLocalPosition({0, 0, 0});
  // The parent's quarter turn points local x upwards, so this scale makes the post taller, not
  // wider.
  box->transform().SetLocalScale({10, 1, 1});
  EXPECT_TRUE(Physics2D::Raycast({0, 40}, {0, 0}));
  EXPECT_FALSE(Physics2D::Raycast({40, 0}, {0, 0}));
  RaycastHit2D hit = Physics2D::Raycast({100, 0}, {-1, 0});
  ASSERT_TRUE(hit);
  // The post is 5 wide on each side of its centre: 100 - 5 = 95.
  EXPECT_NEAR(hit.distance, 95.f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, 1.f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 0.f, 1e-4f);

  // The offset moves the shape in local units (scaled: 1 local x unit is 10 world units up).
  box->offset = {3, 0};
  EXPECT_TRUE(Physics2D::Raycast({0, 70}, {0, 0}));
  EXPECT_FALSE(Physics2D::Raycast({0, -40}, {0, 0}));
}

TEST_F(Physics2DTest, RaysMeetCirclesAndPolygonsAtTheirEdges) {
  Object("Ball", {0, 0})->AddComponent<CircleCollider2D>()->radius = 50;
  // The ball's top is at y 50, so the distance is 200 - 50 = 150, and the reach of 149 below falls
  // just short.
  RaycastHit2D hit = Physics2D::Raycast({0, 200}, {0, -5});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.distance, 150.f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);
  EXPECT_FALSE(Physics2D::Raycast({60, 200}, {0, -1})) << "passes beside the ball";
  EXPECT_FALSE(Physics2D::Raycast({0, 200}, {0, -1}, 149.f)) << "too short";

  auto* wedge = Object("Wedge", {500, 0})->AddComponent<PolygonCollider2D>();
  wedge->points = {{-50, -50}, {50, -50}, {-50, 50}};  // the slanted edge is x + y = 0
  // In the world the slanted edge is x + y = 500. From (600, 100), going down and left by 100 on
  // each axis meets it at (500, 0), after 100 × √2 = 141.4 units.
  hit = Physics2D::Raycast({600, 100}, {-1, -1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.gameObject->name, "Wedge");
  EXPECT_NEAR(hit.point.x, 500.f, 1e-3f);
  EXPECT_NEAR(hit.point.y, 0.f, 1e-3f);
  EXPECT_NEAR(hit.distance, 100.f * std::sqrt(2.f), 1e-2f);
  EXPECT_NEAR(hit.normal.x, std::sqrt(0.5f), 1e-4f);
}

// Casts keep the colliders they walked between calls: whatever changed between two casts at
// the same point, the second sees it.
TEST_F(Physics2DTest, CastsSeeWhatChangedSinceTheLastCast) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas can't capture and are handed the fixture and the
    // top box instead.
    void (*change)(Physics2DTest& test, BoxCollider2D& top);
    const char* expected;
  };
  const Case cases[] = {
      {"hidden", [](Physics2DTest&, BoxCollider2D& top) { top.gameObject()->SetActive(false); }, "Under"},
      {"disabled", [](Physics2DTest&, BoxCollider2D& top) { top.SetEnabled(false); }, "Under"},
      {"on the ignored layer",
       [](Physics2DTest&, BoxCollider2D& top) { top.gameObject()->layer = kIgnoreRaycastLayer; }, "Under"},
      {"put first", [](Physics2DTest&, BoxCollider2D& top) { top.gameObject()->SetAsFirstSibling(); }, "Under"},
      {"destroyed", [](Physics2DTest& t, BoxCollider2D& top) { t.engine.scene().DestroyImmediate(top.gameObject()); },
       "Under"},
      {"a new one on top",
       [](Physics2DTest& t, BoxCollider2D&) {
         t.Box("New", {0, 0}, {10, 10});
       },
       "New"},
      {"moved under a hidden parent",
       [](Physics2DTest& t, BoxCollider2D& top) {
         GameObject* hidden = t.Object("Hidden", {0, 0});
         hidden->SetActive(false);
         // Top's own active flag isn't changed; it drops out because its new parent is hidden.
         top.gameObject()->SetParent(hidden);
       },
       "Under"},
      {"moved away",
       [](Physics2DTest&, BoxCollider2D& top) {
         top.transform().SetPosition({500, 0, 0});
       },
       "Under"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.scene().DestroyAllRoots(false);
    Box("Under", {0, 0}, {100, 100});
    BoxCollider2D* top = Box("Top", {0, 0}, {50, 50});
    // This first cast is part of the test: it makes the physics code walk the colliders and keep
    // them before the change. Without it, the second cast would have nothing outdated to get
    // wrong.
    ASSERT_EQ(NameOf(Physics2D::Raycast({0, 0}, {0, 0}, 0)), "Top");
    // One of the changes destroys the box, so top must not be used after this call.
    c.change(*this, *top);
    EXPECT_EQ(NameOf(Physics2D::Raycast({0, 0}, {0, 0}, 0)), c.expected);
  }
}

}  // namespace
}  // namespace engine
