/*
 * Runs FitText on tables of labels and boxes, and PlaceTextBlock on a table of alignments. The
 * expected widths and heights are measured with a TextRasterizer at the size in use rather than
 * written down as pixel counts, so the checks follow the font's own metrics. FitText is asked for
 * the lines, the pixel size and whether text was lost; PlaceTextBlock only positions a block whose
 * size is already known. Without the font that SetUp looks for, the tests are skipped instead of
 * failing.
 */
#include "engine/text/text_fitting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/font_library.h"
#include "engine/text/text_rasterizer.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

class TextFittingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FontLibrary::Has("Noto Sans")) GTEST_SKIP() << "Noto Sans is not installed (fonts-noto-core)";
  }
};

struct FitCase {
  const char* name;
  const char* text;
  int fontSize;
  bool bestFit;
  int minSize;
  bool wrap;
  int width, height;
  // What must come out.
  std::vector<std::u32string> lines;  // empty: not checked
  bool smaller;                       // drawn below fontSize
  bool shortened;
};

// The cases follow the order of the fallbacks: a label with best fit first gets smaller, down to
// minSize, and only a word still too wide at that size is cut and given an ellipsis. A label
// without best fit keeps its size and is cut at once.
TEST_F(TextFittingTest, TextShrinksToItsFloorBeforeAnEllipsisAndNeverCutsAWord) {
  const FitCase cases[] = {
      {"fits as it is", "Play", 20, true, 10, false, 200, 40, {U"Play"}, false, false},
      {"shrinks on one line", "Contrarreloj", 40, true, 20, false, 200, 60, {U"Contrarreloj"}, true, false},
      {"a long word shrinks whole", "Recommencer", 40, true, 20, true, 180, 60, {U"Recommencer"}, true, false},
      {"wraps at the space", "Ailddechrau gêm", 30, true, 15, true, 200, 100, {U"Ailddechrau", U"gêm"}, false, false},
      {"below the floor the word ends in an ellipsis", "Ailddechrau", 40, true, 30, false, 120, 60, {}, true, true},
      {"a label without best fit shortens at once", "Recommencer", 40, false, 10, true, 120, 60, {}, false, true},
      {"lines below the box are dropped", "one two three four five six", 30, false, 10, true, 80, 45, {}, false, true},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Text text;
    text.fontSize = c.fontSize;
    text.bestFit = c.bestFit;
    text.minSize = c.minSize;
    text.wrap = c.wrap;
    const std::u32string chars = DecodeUtf8(c.text);
    const FittedText fitted = FitText(text, chars, c.width, c.height, 1.f);
    // The shortened cases leave the lines open, because the letter at which the cut falls depends
    // on the font's widths.
    if (!c.lines.empty()) {
      EXPECT_EQ(fitted.lines, c.lines);
    }
    EXPECT_EQ(fitted.pixelSize < c.fontSize, c.smaller) << fitted.pixelSize;
    // With best fit the floor is minSize, so the 40 pixel label with a floor of 30 must land
    // between 30 and 39. Without it the size may not drop below fontSize at all.
    EXPECT_GE(fitted.pixelSize, c.bestFit ? c.minSize : c.fontSize);
    EXPECT_EQ(fitted.shortened, c.shortened);
    ASSERT_FALSE(fitted.lines.empty());
    const TextRasterizer raster(text.font, fitted.pixelSize);
    // One line is let through even when it is taller than the box, since a label with text keeps
    // at least one line; from two lines on, the box height is the limit.
    EXPECT_LE(raster.Height(static_cast<int>(fitted.lines.size()), 1.f), std::max(c.height, raster.Height(1, 1.f)));
    for (const std::u32string& line : fitted.lines) EXPECT_LE(raster.Measure(line), c.width) << EncodeUtf8(line);
    if (c.shortened) {
      EXPECT_EQ(fitted.lines.back().back(), U'\u2026');
    }
    // Every line but a shortened one is a run of whole words of the text.
    for (const std::u32string& line : fitted.lines) {
      std::u32string whole = line;
      if (!whole.empty() && whole.back() == U'\u2026') continue;
      // For the wrapped case, "gêm" is found at index 12, right after the space at 11, and runs to
      // the end of the text, so both ends fall on word borders. A word broken in the middle would
      // fail one of the two checks below.
      const std::size_t at = chars.find(whole);
      ASSERT_NE(at, std::u32string::npos) << EncodeUtf8(line);
      EXPECT_TRUE(at == 0 || chars[at - 1] == U' ') << EncodeUtf8(line);
      EXPECT_TRUE(at + whole.size() == chars.size() || chars[at + whole.size()] == U' ') << EncodeUtf8(line);
    }
  }
}

// Boxes cut to the pixel: a box exactly as tall or as wide as the text holds it whole.
TEST_F(TextFittingTest, ABoxOfExactlyTheTextsSizeHoldsItAndACutLineEndsAtALetter) {
  Text text;
  text.fontSize = 30;
  text.bestFit = false;
  text.wrap = true;
  const TextRasterizer raster(text.font, 30);
  const int twoLines = raster.Height(2, 1.f);
  // Room for either word alone plus one pixel. The assertion after it makes sure that both words
  // together are wider, as otherwise the first case would have nothing to wrap.
  const int oneWord = std::max(raster.Measure(U"one"), raster.Measure(U"two")) + 1;
  ASSERT_GT(raster.Measure(U"one two"), oneWord);
  struct Case {
    const char* name;
    const char32_t* chars;
    int width, height;
    std::vector<std::u32string> lines;
    bool shortened;
  };
  const Case cases[] = {
      {"two lines in a box two lines tall", U"one two", oneWord, twoLines, {U"one", U"two"}, false},
      {"a third line is dropped, the second ends in an ellipsis",
       U"one two three",
       raster.Measure(U"two\u2026"),
       twoLines,
       {U"one", U"two\u2026"},
       true},
      {"the space before the ellipsis goes", U"ab cd", raster.Measure(U"ab\u2026"), twoLines / 2, {U"ab\u2026"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only this case turns wrapping off, so that the text is shortened instead of broken at its
    // space. The view compares the characters; comparing the bare pointers would compare
    // addresses.
    text.wrap = std::u32string_view(c.chars) != U"ab cd";
    const FittedText fitted = FitText(text, c.chars, c.width, c.height, 1.f);
    EXPECT_EQ(fitted.lines, c.lines);
    EXPECT_EQ(fitted.shortened, c.shortened);
  }
}

TEST_F(TextFittingTest, TheDrawnRectangleFollowsTheAlignmentInsideTheLabel) {
  const struct {
    TextAnchor alignment;
    float left;    // share of the spare width on the left
    float bottom;  // share of the spare height below (y grows upwards)
  } cases[] = {{TextAnchor::MiddleLeft, 0.f, 0.5f},  {TextAnchor::MiddleCenter, 0.5f, 0.5f},
               {TextAnchor::UpperRight, 1.f, 1.f},   {TextAnchor::UpperLeft, 0.f, 1.f},
               {TextAnchor::LowerCenter, 0.5f, 0.f}, {TextAnchor::LowerRight, 1.f, 0.f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    Text text;
    text.alignment = c.alignment;
    // The label leaves 140 units of spare width and 80 of spare height around the block.
    // UpperRight puts all of it to the left and below, which gives (40, 30); MiddleCenter halves
    // it, which gives (-30, -10).
    const Rect block = PlaceTextBlock(text, {-100.f, -50.f, 200.f, 100.f}, {60.f, 20.f});
    EXPECT_FLOAT_EQ(block.x, -100.f + 140.f * c.left);
    EXPECT_FLOAT_EQ(block.y, -50.f + 80.f * c.bottom);
    EXPECT_FLOAT_EQ(block.width, 60.f);
    EXPECT_FLOAT_EQ(block.height, 20.f);
  }
}

}  // namespace
}  // namespace engine
