/*
 * Asks for the topmost object at the screen centre, changes one thing in the scene and asks again
 * at the same point. Each table entry holds the change as a function on the fixture, together with
 * the name expected on top afterwards. The fixture builds the same two overlapping canvases for
 * every entry, so an entry differs from the others only by its change.
 */
#include "engine/ui/graphic_raycaster.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace engine::testing {
namespace {

// The hit-test keeps what it walked between calls: whatever changes between two hit-tests
// at the same point, the second must see it, whether the change went through the hierarchy
// (shown, hidden, moved among siblings, made, destroyed) or a plain field.
class RaycastCacheTest;
// Declared ahead of the fixture because the fixture takes it as its parameter type, while the
// function in turn takes the fixture; the forward declaration above breaks that circle.
struct Change {
  const char* name;
  std::function<void(RaycastCacheTest&)> apply;
  const char* top;  // the topmost object hit afterwards; empty: none
};

// One canvas with "Back" and, over it under a holder with a canvas group, "Front"; a second
// canvas, drawn first, with "Other". All three cover the centre.
class RaycastCacheTest : public UiFixture, public ::testing::WithParamInterface<Change> {
 public:
  // "Holder" is made after "Back" and so lies over it. The second canvas is made last, but its
  // order of -1 puts it under the first one.
  void SetUp() override {
    AddImage(canvas, "Back", {0, 0}, {200, 200});
    holder = canvas->CreateChild("Holder", true);
    group = holder->AddComponent<CanvasGroup>();
    front = AddImage(holder, "Front", {0, 0}, {100, 100});
    GameObject* second = engine.scene().CreateRoot("Second", true);
    lower = second->AddComponent<Canvas>();
    lower->sortingOrder = -1;
    AddImage(second, "Other", {0, 0}, {300, 300});
  }

  // The hits come topmost first. No hit gives an empty string, which is what the table uses for
  // "none".
  [[nodiscard]] std::string TopAtCentre() {
    const std::vector<RaycastResult> hits = GraphicRaycaster::RaycastAll(engine.scene(), {0, 0});
    return hits.empty() ? std::string() : hits.front().gameObject->name;
  }
  void AddOnTop(const char* name) { AddImage(canvas, name, {0, 0}, {10, 10}); }
  // The engine and the canvas are protected in the base fixture, so the functions in the table
  // reach them through these public members.
  void Destroy(GameObject* object) { engine.scene().DestroyImmediate(object); }
  [[nodiscard]] GameObject* main() const { return canvas; }

  GameObject* holder = nullptr;
  CanvasGroup* group = nullptr;
  Image* front = nullptr;
  Canvas* lower = nullptr;
};

TEST_P(RaycastCacheTest, SeesWhatChangedSinceTheLastHitTest) {
  // This first hit-test is needed for more than its answer: it gives the raycaster something to
  // keep before the change is made.
  ASSERT_EQ(TopAtCentre(), "Front");
  GetParam().apply(*this);
  EXPECT_EQ(TopAtCentre(), GetParam().top);
  EXPECT_EQ(TopAtCentre(), GetParam().top) << "the same once more, from what was kept";
}

GameObject* FrontOf(RaycastCacheTest& s) { return s.front->gameObject(); }

// Where "Front" is no longer hit, "Back" is next in line. Moving "Holder" first among its siblings
// or "Front" to the lower canvas hides nothing, but puts "Front" behind "Back".
INSTANTIATE_TEST_SUITE_P(
    Changes, RaycastCacheTest,
    ::testing::Values(
        Change{"hidden", [](RaycastCacheTest& s) { FrontOf(s)->SetActive(false); }, "Back"},
        Change{"holder hidden", [](RaycastCacheTest& s) { s.holder->SetActive(false); }, "Back"},
        Change{"image disabled", [](RaycastCacheTest& s) { s.front->SetEnabled(false); }, "Back"},
        Change{"no longer a target", [](RaycastCacheTest& s) { s.front->raycastTarget = false; }, "Back"},
        Change{"group lets rays through", [](RaycastCacheTest& s) { s.group->blocksRaycasts = false; }, "Back"},
        Change{"group disabled, then letting through",
               [](RaycastCacheTest& s) {
                 // A disabled group has no say over rays, so letting them through afterwards
                 // changes nothing and "Front" stays on top.
                 s.group->SetEnabled(false);
                 s.group->blocksRaycasts = false;
               },
               "Front"},
        Change{"moved away",
               [](RaycastCacheTest& s) {
                 FrontOf(s)->transform().SetPosition({400, 400, 0});
               },
               "Back"},
        Change{"put first among siblings", [](RaycastCacheTest& s) { s.holder->SetAsFirstSibling(); }, "Back"},
        Change{"a new image on top", [](RaycastCacheTest& s) { s.AddOnTop("New"); }, "New"},
        Change{"an image added to its object",
               [](RaycastCacheTest& s) {
                 // "Front" would cover its parent's own image, so it is hidden first; the holder
                 // is then sized to cover the centre.
                 FrontOf(s)->SetActive(false);
                 s.holder->transform().Place({0.5f, 0.5f}, {0.f, 0.f}, {50, 50});
                 s.holder->AddComponent<Image>();
               },
               "Holder"},
        Change{"destroyed", [](RaycastCacheTest& s) { s.Destroy(FrontOf(s)); }, "Back"},
        Change{"other canvas drawn last", [](RaycastCacheTest& s) { s.lower->sortingOrder = 1; }, "Other"},
        Change{"other canvas disabled, both hidden",
               [](RaycastCacheTest& s) {
                 // One canvas goes by its component, the other by its object, which leaves nothing
                 // to hit.
                 s.lower->SetEnabled(false);
                 s.main()->SetActive(false);
               },
               ""},
        Change{"moved to the canvas below", [](RaycastCacheTest& s) { FrontOf(s)->SetParent(s.lower->gameObject()); },
               "Back"}),
    [](const ::testing::TestParamInfo<Change>& info) {
      std::string name;
      // Test names may hold only letters, digits and underscores, so "holder hidden" becomes
      // "holder_hidden". Two entries whose names differ only in other characters would clash. The
      // cast is there because isalnum is undefined for negative values.
      for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

}  // namespace
}  // namespace engine::testing
