/*
 * Checks where a horizontal layout group puts its children and how large it makes them. The
 * fixture builds one row with three visible children and a hidden one; tests change the group's
 * settings, lay the row out by a frame or by a direct Rebuild, and compare world positions of the
 * pivots.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/horizontal_layout_group.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// A 600 × 100 row centred on the origin; padding leaves the inner box x -280…270, y -35…45.
class HorizontalLayoutGroupTest : public testing::UiFixture {
 protected:
  HorizontalLayoutGroupTest() {
    row = canvas->CreateChild("Row");
    row->transform().Place({0.5f, 0.5f}, {0, 0}, {600, 100});
    layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 10;
    layout->padding = {20, 30, 5, 15};
    Add("A", {100, 40});
    // Made without Add, so it is missing from children: index 1 there is B, although Hidden sits
    // between A and B in the row.
    row->CreateChild("Hidden")->SetActive(false);  // takes no room
    Add("B", {200, 60});
    Add("C", {100, 20})->transform().pivot = {0, 0};
  }
  GameObject* Add(const char* name, Vector2 size) {
    GameObject* child = row->CreateChild(name);
    child->transform().Place({0.5f, 0.5f}, {0, 0}, size);
    children.push_back(child);
    return child;
  }
  std::vector<Vector2> Positions() const {
    std::vector<Vector2> out;
    for (GameObject* c : children) out.push_back(c->transform().position().xy());
    return out;
  }
  GameObject* row = nullptr;
  HorizontalLayoutGroup* layout = nullptr;
  std::vector<GameObject*> children;
};

void ExpectNear(const std::vector<Vector2>& got, const std::vector<Vector2>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(got[i].x, want[i].x, 1e-3f);
    EXPECT_NEAR(got[i].y, want[i].y, 1e-3f);
  }
}

TEST_F(HorizontalLayoutGroupTest, PlacesActiveChildrenByAlignment) {
  struct Case {
    TextAnchor alignment;
    std::vector<Vector2> positions;  // pivots: A and B centred, C at its lower left
  };
  // The content is 100 + 200 + 100 plus two gaps of 10, so 420 of 550 units. Left starts at -280,
  // centred at -280 + 65 = -215, right at 270 - 420 = -150; A's centre lies 50 further on.
  const Case cases[] = {
      {TextAnchor::UpperLeft, {{-230, 25}, {-70, 15}, {40, 25}}},
      {TextAnchor::MiddleCenter, {{-165, 5}, {-5, 5}, {105, -5}}},
      {TextAnchor::LowerRight, {{-100, -15}, {60, -5}, {170, -35}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    layout->childAlignment = c.alignment;
    engine.Step();  // laid out in LateUpdate
    ExpectNear(Positions(), c.positions);
  }
}

TEST_F(HorizontalLayoutGroupTest, ControlledChildrenShareTheInnerBox) {
  layout->childControlWidth = true;
  layout->childControlHeight = true;
  layout->Rebuild();
  // The inner width less two gaps, split evenly: about 176.67 each, whatever sizes the children
  // had.
  const float share = (550.f - 20.f) / 3.f;
  for (GameObject* c : children) {
    EXPECT_NEAR(c->transform().size().x, share, 1e-3f);
    EXPECT_NEAR(c->transform().size().y, 80.f, 1e-3f);
  }
  EXPECT_NEAR(children[0]->transform().position().x, -280.f + share / 2, 1e-3f);
  // C's pivot is its left edge, so no half share is added as it is for A.
  EXPECT_NEAR(children[2]->transform().position().x, -280.f + 2 * (share + 10), 1e-3f);
}

TEST_F(HorizontalLayoutGroupTest, ShowingAChildMakesRoomForIt) {
  layout->Rebuild();
  const float before = children[1]->transform().position().x;
  row->Find("Hidden")->SetActive(true);  // 100 × 100 by default
  layout->Rebuild();
  // B moves by Hidden's width plus one gap. The full 110 needs a row packed from the left; a
  // centred one would shift B by 55.
  EXPECT_NEAR(children[1]->transform().position().x, before + 110.f, 1e-3f);
}

}  // namespace
}  // namespace engine
