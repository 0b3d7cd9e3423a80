// The tour pages' bulleted lines read from the side their script starts on, and the lines of
// a page share one size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/text_fitting.h"
#include "engine/text/text_rasterizer.h"
#include "engine/text/text_texture_cache.h"
#include "game_harness.h"
#include "localization/language.h"
#include "localization/trans_manager.h"
#include "text_fit_probe.h"
#include "ui/tour_manager.h"

namespace app::testing {
namespace {

using omu::Language;

class TourReadingTest : public GameHarness {
 protected:
  TourReadingTest() : GameHarness(HarnessOptions{.openGame = false}) {}
};

// The rightmost (or leftmost) inked column of each drawn line, from the line's own band.
std::vector<int> LineEnds(const engine::Text& label, bool right) {
  const engine::FittedText fitted = engine::FitLabel(label, 1.f);
  const engine::TextRasterizer raster(label.font, fitted.pixelSize);
  const engine::TextBitmap bitmap = raster.Render(
      fitted.lines, static_cast<engine::HorizontalAlign>(engine::HorizontalPart(engine::PlacedAlignment(label))),
      label.lineSpacing);
  std::vector<int> ends;
  const int band = raster.Height(2, label.lineSpacing) - raster.Height(1, label.lineSpacing);
  for (std::size_t line = 0; line < fitted.lines.size(); ++line) {
    int end = right ? -1 : bitmap.width;
    const int top = static_cast<int>(line) * band;
    for (int y = top; y < std::min(bitmap.height, top + band); ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        if (bitmap.alpha[static_cast<std::size_t>(y * bitmap.width + x)] < 64) continue;
        end = right ? std::max(end, x) : std::min(end, x);
      }
    }
    ends.push_back(end);
  }
  return ends;
}

TEST_F(TourReadingTest, LinesStartOnTheirScriptsSideAndShareOneSize) {
  struct Case {
    Language language;
    bool rightToLeft;
  };
  const struct {
    const char* page;
    void (game::TourManager::*show)();
  } pages[] = {{"HexTour", &game::TourManager::ShowHexTour},
               {"BombTour", &game::TourManager::ShowBombTour},
               {"TimeTour", &game::TourManager::ShowTimeTour}};
  // Back and forth: a page mirrored once comes back when the script turns again.
  for (const Case c : {Case{Language::Arabic, true}, Case{Language::English, false}, Case{Language::Arabic, true},
                       Case{Language::French, false}}) {
    SCOPED_TRACE(omu::LanguageName(c.language));
    bool wrapped = false;
    omu::TransManager::instance->Changelanguage(omu::LanguageName(c.language));
    for (const auto& page : pages) {
      SCOPED_TRACE(page.page);
      game::TourManager::instance->UIShow();
      (game::TourManager::instance->*page.show)();
      engine.Step();
      engine.Step();  // the labels of a page shown for the first time start
      engine::GameObject* root = engine.scene().Find(std::string("Canvas/Tour/TourUI/Panel/") + page.page);
      ASSERT_NE(root, nullptr);
      int size = -1;
      for (int i = 1; engine::GameObject* line = root->Find("txtLine" + std::to_string(i)); ++i) {
        SCOPED_TRACE(line->name);
        const auto* text = line->GetComponent<engine::Text>();
        const engine::GameObject* bullet = root->Find("Bullet" + std::to_string(i));
        ASSERT_NE(bullet, nullptr);
        const engine::Rect ink = TextFitProbe::DrawnBox(*text);
        const engine::Rect dot = TextFitProbe::WorldBox(bullet->transform(), bullet->transform().rect());
        if (c.rightToLeft) {
          EXPECT_GT(dot.x, ink.x + ink.width) << "the bullet stands right of its line";
        } else {
          EXPECT_LT(dot.x + dot.width, ink.x) << "the bullet stands left of its line";
        }
        // Every line of a wrapped paragraph starts at the same edge, the reading side's.
        const std::vector<int> ends = LineEnds(*text, c.rightToLeft);
        wrapped = wrapped || ends.size() > 1;
        for (const int end : ends) EXPECT_NEAR(end, ends.front(), 4);
        const int drawnAt = engine::FitLabel(*text, 1.f).pixelSize;
        if (size < 0) size = drawnAt;
        EXPECT_EQ(drawnAt, size) << "the lines of a page share one size";
      }
      EXPECT_GT(size, 0);
    }
    if (c.language == Language::Arabic) {
      EXPECT_TRUE(wrapped) << "some Arabic line runs over two lines";
    }
  }
}

}  // namespace
}  // namespace app::testing
