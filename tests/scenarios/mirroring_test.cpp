// Right to left, every screen is the mirror of its left-to-right self: each element's box in
// Arabic is the English box mirrored about the canvas's centre line, and start-aligned text
// is aligned to the other side. The exceptions are islands kept left to right as a whole
// (they move to the mirrored place, but inside them nothing turns): listed below.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "engine/text/text_fitting.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "localization/trans_manager.h"
#include "screen_cases.h"
#include "text_fit_probe.h"

namespace app::testing {
namespace {

// Kept left to right inside: the board and the tray (pieces and their cells never mirror,
// and the keys 1 2 3 pick slots from the left), the time bar (a clock) and the switches
// (on is the knob to the right).
const char* const kIslands[] = {"Board", "Tray", "TimerBar", "SoundBtn", "MusicBtn", "ThemeBtn", "ColourMarksBtn"};
constexpr float kTolerance = 1.5f;

struct Element {
  engine::Rect box;
  engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
  bool text = false;
  std::string island;  // the path of the island it lies in, if any
};

bool Shown(const engine::Graphic& graphic) {
  if (!graphic.enabled() || !graphic.gameObject()->activeInHierarchy()) return false;
  if (graphic.color.a <= 0.01f || engine::EffectiveAlpha(*graphic.gameObject()) <= 0.01f) return false;
  if (const auto* text = dynamic_cast<const engine::Text*>(&graphic)) return !text->text.empty();
  return true;
}

std::string PathOf(const engine::GameObject& object, std::string& island) {
  std::string path = object.name;
  for (const engine::GameObject* o = object.parent(); o; o = o->parent()) path = o->name + "/" + path;
  island.clear();
  for (const char* name : kIslands) {
    const std::size_t at = path.find(std::string("/") + name + "/");
    if (at != std::string::npos) island = path.substr(0, at + 1 + std::string(name).size());
  }
  return path;
}

std::map<std::string, Element> Elements(const engine::GameObject& canvas) {
  std::map<std::string, Element> elements;
  std::vector<engine::Graphic*> graphics;
  canvas.GetComponentsInChildren(graphics);
  for (const engine::Graphic* graphic : graphics) {
    if (!Shown(*graphic)) continue;
    Element element;
    const std::string path = PathOf(*graphic->gameObject(), element.island);
    element.box = TextFitProbe::WorldBox(graphic->transform(), graphic->transform().rect());
    if (const auto* text = dynamic_cast<const engine::Text*>(graphic)) {
      element.text = true;
      element.alignment = engine::PlacedAlignment(*text);
    }
    elements.emplace(path + (element.text ? "#text" : "#image"), element);
  }
  return elements;
}

engine::Rect Mirrored(const engine::Rect& box) { return {-(box.x + box.width), box.y, box.width, box.height}; }

int Column(engine::TextAnchor anchor) { return static_cast<int>(anchor) % 3; }

bool Near(const engine::Rect& a, const engine::Rect& b) {
  return std::abs(a.x - b.x) <= kTolerance && std::abs(a.y - b.y) <= kTolerance &&
         std::abs(a.width - b.width) <= kTolerance && std::abs(a.height - b.height) <= kTolerance;
}

std::string Describe(const engine::Rect& r) {
  std::ostringstream out;
  out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
  return out.str();
}

class MirroringTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(MirroringTest, EveryElementInArabicLiesWhereTheMirrorOfItsEnglishSelfLies) {
  ScreenHarness h;
  GetParam().open(h);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  auto look = [&](const char* language) {
    omu::TransManager::instance->Changelanguage(language);
    if (GetParam().rewrite) GetParam().rewrite();
    h.engine.Step();
    return Elements(*h.engine.scene().Find("Canvas"));
  };
  const std::map<std::string, Element> english = look("English");
  const std::map<std::string, Element> arabic = look("Arabic");
  ASSERT_FALSE(english.empty());
  int compared = 0;
  for (const auto& [path, en] : english) {
    const auto found = arabic.find(path);
    if (found == arabic.end()) continue;  // shown in one language only
    const Element& ar = found->second;
    SCOPED_TRACE(path);
    ++compared;
    engine::Rect expected = Mirrored(en.box);
    if (!en.island.empty()) {
      // Inside an island: moved with the island as a whole, in the same order.
      const engine::GameObject* island = h.engine.scene().Find(en.island);
      ASSERT_NE(island, nullptr) << en.island;
      const engine::Rect islandBox = TextFitProbe::WorldBox(island->transform(), island->transform().rect());
      const float islandLeftToRight = -(islandBox.x + islandBox.width);  // its English left edge
      expected = en.box;
      expected.x += islandBox.x - islandLeftToRight;
    }
    EXPECT_TRUE(Near(ar.box, expected)) << "English " << Describe(en.box) << ", Arabic " << Describe(ar.box)
                                        << ", its mirror " << Describe(expected);
    if (en.text && en.island.empty()) {
      EXPECT_EQ(Column(ar.alignment), 2 - Column(en.alignment)) << "start-aligned text starts on the other side";
    }
  }
  EXPECT_GT(compared, 0) << "no element shown in both languages";
}

INSTANTIATE_TEST_SUITE_P(AllScreens, MirroringTest, ::testing::ValuesIn(Screens()),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

}  // namespace
}  // namespace app::testing
