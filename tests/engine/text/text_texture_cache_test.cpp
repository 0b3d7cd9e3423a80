/*
 * Renders labels through the shared render fixture and judges them by the pixels that come out.
 * Most tests add a label, draw a frame and have Measure sort the lit pixels into counts by place
 * and colour, so they hold for any glyph shapes the installed font gives. A second fixture swaps
 * fontconfig's process-wide configuration for an empty one and puts it back afterwards, which
 * makes set-up and tear-down order matter there.
 */
#include "engine/text/text_texture_cache.h"

#include "../render/render_fixture.h"
#include "engine/core/log.h"
#include "engine/text/font_library.h"
#include "engine/text/text_fitting.h"
#include "engine/text/text_rasterizer.h"
#include "engine/ui/text.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

namespace engine::testing {
namespace {

// Counts of lit pixels. Each lit pixel adds to inside or outside and to leftHalf or rightHalf;
// reddish is a further tally over the same pixels.
struct Ink {
  int inside = 0;
  int outside = 0;
  int leftHalf = 0;
  int rightHalf = 0;
  int reddish = 0;
};

class TextDrawingTest : public RenderFixture {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so a machine without this font
    // reports skips instead of failures.
    if (!FontLibrary::Has("Noto Sans")) GTEST_SKIP() << "Noto Sans is not installed (fonts-noto-core)";
  }

  Text* AddText(const std::string& content, Vector2 size, int fontSize = 20) {
    GameObject* object = canvas->CreateChild("Label");
    object->transform().Place({0.5f, 0.5f}, {0, 0}, size);
    auto* text = object->AddComponent<Text>();
    text->text = content;
    text->fontSize = fontSize;
    text->color = Color::white();
    return text;
  }

  // Counts lit pixels of the last frame inside and outside the centred box of `size`.
  Ink Measure(Vector2 size) const {
    Ink ink;
    for (int y = 0; y < kScreen.height; ++y) {
      for (int x = 0; x < kScreen.width; ++x) {
        const Pixel p = PixelIn(frame, kScreen.width, x, y);
        // Pixels whose channels add up to less than 90 count as background, so the faintest
        // antialiased edges are ignored.
        if (p.r + p.g + p.b < 90) continue;
        // Pixel centres lie at + 0.5, and the box gets one pixel of slack on each side. For a 160
        // x 40 box the test accepts columns 19 to 180 and rows 29 to 70.
        const bool in = std::abs(x + 0.5f - 100.f) <= size.x / 2 + 1 && std::abs(y + 0.5f - 50.f) <= size.y / 2 + 1;
        (in ? ink.inside : ink.outside)++;
        (x < 100 ? ink.leftHalf : ink.rightHalf)++;
        // Red must exceed twice green plus 20. Pure red on black passes at every lit level, while
        // white or grey fails.
        if (p.r > 2 * (p.g + 10)) ink.reddish++;
      }
    }
    return ink;
  }
};

TEST_F(TextDrawingTest, LatinTextDrawsInsideItsRectangleInItsColour) {
  Text* text = AddText("Hello 123", {160, 40});
  text->color = Color{1, 0, 0, 1};
  Frame();
  const Ink ink = Measure({160, 40});
  EXPECT_GT(ink.inside, 80);
  EXPECT_EQ(ink.outside, 0);
  // With nothing outside, equality here means that every lit pixel is red, edges included.
  EXPECT_EQ(ink.reddish, ink.inside);
}

TEST_F(TextDrawingTest, AlignmentPutsTheTextOnItsSide) {
  Text* text = AddText("Hi", {180, 40});
  text->alignment = TextAnchor::MiddleLeft;
  Frame();
  Ink ink = Measure({180, 40});
  EXPECT_GT(ink.leftHalf, 0);
  // Holds only while the word is narrower than half of the 180 wide box, hence the two-letter
  // label.
  EXPECT_EQ(ink.rightHalf, 0);
  text->alignment = TextAnchor::LowerRight;
  Frame();
  ink = Measure({180, 40});
  EXPECT_EQ(ink.leftHalf, 0);
  EXPECT_GT(ink.rightHalf, 0);
}

TEST_F(TextDrawingTest, GroupAlphaAndTextAlphaFadeTheGlyphs) {
  Text* text = AddText("IIII", {160, 40}, 30);
  Frame();
  int brightest = 0;
  // Steps one pixel at a time and reads its first channel. The text is white on black, so one
  // channel is enough to find the peak brightness.
  for (std::size_t i = 0; i < frame.size(); i += 4) brightest = std::max(brightest, static_cast<int>(frame[i]));
  EXPECT_GT(brightest, 240);
  text->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Frame();
  int faded = 0;
  for (std::size_t i = 0; i < frame.size(); i += 4) faded = std::max(faded, static_cast<int>(frame[i]));
  // Half of 255 is 127.5, and the tolerance of 4 leaves room for rounding in blending.
  EXPECT_NEAR(faded, 128, 4);
}

TEST_F(TextDrawingTest, WrappingKeepsLongTextInsideTheWidth) {
  AddText("the quick brown fox jumps over the lazy dog", {120, 80}, 14);
  Frame();
  const Ink ink = Measure({120, 80});
  EXPECT_GT(ink.inside, 100);
  EXPECT_EQ(ink.outside, 0);
}

TEST_F(TextDrawingTest, BestFitShrinksUntilTheTextFits) {
  Text* text = AddText("a long label that cannot fit at this size", {120, 30}, 40);
  Frame();
  EXPECT_TRUE(FitLabel(*text, 1.f).shortened);  // at full size it does not fit
  // The same label and box now pass because the size may go down from 40 to as little as 4.
  text->bestFit = true;
  text->minSize = 4;
  Frame();
  const Ink ink = Measure({120, 30});
  EXPECT_GT(ink.inside, 30);
  EXPECT_EQ(ink.outside, 0);
  EXPECT_FALSE(FitLabel(*text, 1.f).shortened);
}

TEST_F(TextDrawingTest, ArabicWithANumberDraws) {
  if (!FontLibrary::Has("Noto Sans Arabic")) GTEST_SKIP() << "Noto Sans Arabic is not installed";
  // The space before 123 also ends the last hex escape. Digits placed right after it would be read
  // as part of the escape.
  Text* text = AddText("\xD8\xA7\xD9\x84\xD9\x86\xD8\xAA\xD9\x8A\xD8\xAC\xD8\xA9 123", {180, 60}, 24);
  text->font.family = "Noto Sans Arabic";
  text->font.script = "Arab";
  text->font.direction = TextDirection::RightToLeft;
  Frame();
  const Ink ink = Measure({180, 60});
  EXPECT_GT(ink.inside, 80);
  EXPECT_EQ(ink.outside, 0);
}

TEST_F(TextDrawingTest, MissingFontFallsBackAndIsReportedOnce) {
  // The counter is shared by the whole process, so the test compares against a baseline rather
  // than zero.
  const int warnings = Log::Count(LogLevel::Warning);
  Text* text = AddText("Fallback", {160, 40});
  text->font.family = "No Such Family Anywhere";
  Frame();
  Frame();
  text->fontSize = 24;  // a new size asks the library again
  Frame();
  EXPECT_GT(Measure({160, 40}).inside, 50);
  // Three frames and two font sizes may add one warning in total, so the report has to be
  // remembered per family and not per size.
  EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1);
}

TEST_F(TextDrawingTest, TextureIsRemadeOnlyWhenTheLayoutChanges) {
  Text* text = AddText("Same", {160, 40});
  Frame();
  // A copy, because the fixture's frame changes with each draw. The comparisons below are byte for
  // byte.
  const std::vector<std::uint8_t> first = frame;
  text->color = Color{0, 1, 0, 1};  // colour is applied when drawing
  Frame();
  EXPECT_NE(frame, first);
  text->color = Color::white();
  Frame();
  EXPECT_EQ(frame, first);
  text->text = "Other";
  Frame();
  EXPECT_NE(frame, first);
}

// A machine without a single font: fontconfig is handed an empty configuration.
class NoFontsTest : public RenderFixture {
 protected:
  void SetUp() override {
    // Takes a reference of our own on the current configuration. Without it, making another one
    // current could free the configuration that TearDown needs.
    previous_ = FcConfigReference(nullptr);
    FcConfig* empty = FcConfigCreate();
    FcConfigSetCurrent(empty);
    // Making it current took a separate reference, so this drops only the local one and the empty
    // configuration stays in use.
    FcConfigDestroy(empty);
    // Must follow the switch, so that font lookups start over against the empty configuration.
    FontLibrary::Clear();
  }
  void TearDown() override {
    // Restore first, then drop the reference taken in SetUp. The other order could free the
    // configuration before it is current again.
    FcConfigSetCurrent(previous_);
    FcConfigDestroy(previous_);
    FontLibrary::Clear();
  }

 private:
  FcConfig* previous_ = nullptr;
};

TEST_F(NoFontsTest, TextDrawsNothingAndNothingBreaks) {
  EXPECT_FALSE(FontLibrary::Has("Noto Sans"));
  const int errors = Log::Count(LogLevel::Error);
  GameObject* object = canvas->CreateChild("Label");
  object->transform().Place({0.5f, 0.5f}, {0, 0}, {160, 40});
  auto* text = object->AddComponent<Text>();
  text->text = "Nothing to see";
  // The label reaches 80 by 20 from the centre and the marker starts at 85 by 35, so the two never
  // overlap.
  AddImage(canvas, "Marker", {90, 40}, {10, 10}, Color::white());
  Frame();
  Frame();
  EXPECT_TRUE(Near(At(0, 0), kBlack));
  EXPECT_TRUE(Near(At(90, 40), kWhite));  // the rest of the frame is still drawn
  // Two frames were drawn, yet only one error may be added.
  EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1);

  // The rasterizer used directly: without a font it reports not ok, and measuring or rendering
  // gives zero width instead of failing.
  const TextRasterizer raster(Font{}, 20);
  EXPECT_FALSE(raster.ok());
  EXPECT_EQ(raster.Measure(U"abc"), 0);
  EXPECT_EQ(raster.Render({U"abc"}, HorizontalAlign::Left, 1.f).width, 0);
}

}  // namespace
}  // namespace engine::testing
