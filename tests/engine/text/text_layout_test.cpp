/*
 * Follows text from bytes to pixels: decoding UTF-8, ordering runs of mixed direction, finding
 * where lines may break, then measuring, wrapping and drawing with real fonts. The first tests
 * need no fonts; those on RasterizerTest skip when Noto Sans is missing, and two of them also need
 * a face for their script. Opened faces live in FontLibrary and are shared between rasterizers,
 * which is why one test clears it to get each size on its own.
 */
#include "engine/text/bidi.h"
#include "engine/text/font_library.h"
#include "engine/text/line_breaking.h"
#include "engine/text/text_rasterizer.h"
#include "engine/text/utf8.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Utf8Test, RoundTripsAndReplacesMalformedBytes) {
  const std::string text = "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80";  // a, é, 日, 😀
  const std::u32string decoded = DecodeUtf8(text);
  EXPECT_EQ(decoded, (std::u32string{U'a', U'\u00E9', U'\u65E5', U'\U0001F600'}));
  EXPECT_EQ(EncodeUtf8(decoded), text);
  // A bad byte costs one U+FFFD and decoding goes on with the next byte, so the y survives.
  EXPECT_EQ(DecodeUtf8("x\xFFy"), (std::u32string{U'x', U'\uFFFD', U'y'}));
  // Replacement is per byte: two bytes of a three-byte sequence give two marks, not one.
  EXPECT_EQ(DecodeUtf8("\xE6\x97"), (std::u32string{U'\uFFFD', U'\uFFFD'}));  // cut short
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::u32string{U'\uFFFD', U'\uFFFD'}));  // overlong
}

TEST(BidiTest, DigitsInsideArabicFormTheirOwnLeftToRightRunOnTheLeft) {
  // "النتيجة 123": in a right-to-left line the number is read last, so it stands leftmost.
  const std::u32string line = DecodeUtf8("\xD8\xA7\xD9\x84\xD9\x86\xD8\xAA\xD9\x8A\xD8\xAC\xD8\xA9 123");
  const std::vector<BidiRun> runs = VisualRuns(line, TextDirection::RightToLeft);
  // Runs come in screen order from the left, while start and length index the line as stored. The
  // word takes 0 to 6 and the space 7, so the number is start 8, length 3, yet comes first.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_FALSE(runs[0].rightToLeft);
  EXPECT_EQ(line.substr(static_cast<std::size_t>(runs[0].start), static_cast<std::size_t>(runs[0].length)), U"123");
  EXPECT_TRUE(runs[1].rightToLeft);
  EXPECT_EQ(runs[1].start, 0);
}

TEST(BidiTest, LatinLineKeepsOneRunAndEmbeddedArabicStaysInPlace) {
  const std::vector<BidiRun> latin = VisualRuns(U"Score 42", TextDirection::LeftToRight);
  ASSERT_EQ(latin.size(), 1u);
  EXPECT_FALSE(latin[0].rightToLeft);
  // In a left-to-right line the digits join the Latin run instead of forming their own.
  EXPECT_EQ(latin[0].length, 8);

  const std::u32string mixed = U"Hi " + DecodeUtf8("\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85") + U" ok";
  const std::vector<BidiRun> runs = VisualRuns(mixed, TextDirection::LeftToRight);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].start, 0);
  EXPECT_TRUE(runs[1].rightToLeft);
  // The spaces around the Arabic word go with the Latin runs: Hi and its space take 0 to 2, the
  // word 3 to 6.
  EXPECT_EQ(runs[1].start, 3);
  EXPECT_FALSE(runs[2].rightToLeft);
}

TEST(LineBreakingTest, BreakOpportunities) {
  struct Case {
    std::u32string text;
    // A break at this position falls before the character with that index: 3 in "ab cd" puts c on
    // the next line.
    std::size_t position;
    bool breaks;
  };
  const std::vector<Case> cases = {
      {U"ab cd", 3, true},          // after a space
      {U"ab cd", 2, false},         // never before a space
      {U"abcd", 2, false},          // inside a word
      {U"\u65E5\u672C", 1, true},   // between ideographs
      {U"\u65E5\u3002", 1, false},  // not before an ideographic full stop
      {U"\u0E01\u0E32", 1, true},   // between Thai letters
      {U"\u0E01\u0E34", 1, false},  // not before a Thai vowel mark
      {U"ab\u65E5", 2, true},       // where Latin meets ideographs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EncodeUtf8(c.text) + " at " + std::to_string(c.position));
    EXPECT_EQ(IsBreakOpportunity(c.text, c.position), c.breaks);
  }
}

class RasterizerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FontLibrary::Has("Noto Sans")) GTEST_SKIP() << "Noto Sans is not installed (fonts-noto-core)";
  }
};

TEST_F(RasterizerTest, WrapsAtSpacesWithinTheWidth) {
  const TextRasterizer raster(Font{}, 20);
  ASSERT_TRUE(raster.ok());
  const int width = raster.Measure(U"hello world");
  // A line exactly as wide as the limit still fits, and the space at the break belongs to neither
  // line.
  EXPECT_EQ(raster.Wrap(U"hello world again", width), (std::vector<std::u32string>{U"hello world", U"again"}));
  // One pixel less pushes world down. Only the first line is checked, as the rest depends on the
  // width of again.
  EXPECT_EQ(raster.Wrap(U"hello world again", width - 1).front(), U"hello");
  // Width 0 means no limit: only newlines split the text.
  EXPECT_EQ(raster.Wrap(U"one\ntwo", 0), (std::vector<std::u32string>{U"one", U"two"}));
  EXPECT_EQ(raster.Wrap(U"one two", 0), (std::vector<std::u32string>{U"one two"}));
}

// Every size of a face shares one font object: whichever size was asked for last, each
// rasterizer measures and draws exactly as it would with the face opened at its own size.
TEST_F(RasterizerTest, SizesSharingAFaceMeasureAndDrawAsIfOpenedAlone) {
  struct Case {
    bool bold;
    int size;
  };
  // Regular and bold are interleaved, so each of the two faces changes size several times, and
  // size 21 returns at the end.
  const std::vector<Case> cases{{false, 21}, {false, 56}, {true, 30}, {false, 34}, {true, 54}, {false, 21}};
  const std::vector<std::u32string> lines{U"Best: 0", U"Welcome to Tessaro!"};
  struct Drawn {
    int width, height;
    TextBitmap bitmap;
  };
  auto draw = [&](const TextRasterizer& raster) {
    return Drawn{raster.Measure(lines[1]), raster.Height(2, 1.2f), raster.Render(lines, HorizontalAlign::Center, 1.2f)};
  };
  auto fontOf = [](const Case& c) {
    Font font;
    font.bold = c.bold;
    return font;
  };
  std::vector<Drawn> alone;
  for (const Case& c : cases) {
    // Emptying the library first makes this rasterizer open the face with no other size asked of
    // it. The rasterizer is a temporary, so none is left holding a font at the next Clear.
    FontLibrary::Clear();
    alone.push_back(draw(TextRasterizer(fontOf(c), c.size)));
  }
  FontLibrary::Clear();
  std::vector<TextRasterizer> rasters;
  // All the rasterizers are made before the first one draws, so most were not the last to ask for
  // their face.
  for (const Case& c : cases) rasters.emplace_back(fontOf(c), c.size);
  // In the second round each rasterizer draws again after the others have used the faces at their
  // own sizes.
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "size " << cases[i].size << (cases[i].bold ? " bold" : "") << ", round "
                                      << round);
      const Drawn shared = draw(rasters[i]);
      EXPECT_EQ(shared.width, alone[i].width);
      EXPECT_EQ(shared.height, alone[i].height);
      EXPECT_EQ(shared.bitmap.width, alone[i].bitmap.width);
      EXPECT_EQ(shared.bitmap.height, alone[i].bitmap.height);
      EXPECT_EQ(shared.bitmap.alpha, alone[i].bitmap.alpha);
    }
  }
  EXPECT_NE(alone[0].width, alone[1].width) << "the sizes differ, so a face left at the wrong size shows";
}

TEST_F(RasterizerTest, WordWiderThanTheLineStaysWholeOnALineOfItsOwn) {
  const TextRasterizer raster(Font{}, 20);
  const int width = raster.Measure(U"incom");
  EXPECT_EQ(raster.Wrap(U"incomprehensibilities", width), (std::vector<std::u32string>{U"incomprehensibilities"}));
  // The long word goes past the limit alone: it neither pulls an up beside it nor keeps the words
  // after it from sharing a line.
  EXPECT_EQ(raster.Wrap(U"an incomprehensibility of it", width),
            (std::vector<std::u32string>{U"an", U"incomprehensibility", U"of it"}));
}

TEST_F(RasterizerTest, JapaneseBreaksBetweenCharacters) {
  if (!FontLibrary::Has("Noto Sans CJK JP")) GTEST_SKIP() << "Noto Sans CJK JP is not installed (fonts-noto-cjk)";
  Font font;
  font.family = "Noto Sans CJK JP";
  font.script = "Hani";
  const TextRasterizer raster(font, 20);
  const std::u32string text =
      DecodeUtf8("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE6\x96\x87\xE7\xAB\xA0\xE3\x81\xA7\xE3\x81\x99");
  // The text has eight characters and no spaces. With room for three, it must break between
  // characters into lines of 3, 3 and 2.
  const int width = raster.Measure(text.substr(0, 3));
  const auto lines = raster.Wrap(text, width);
  EXPECT_EQ(lines.size(), 3u);
  for (const auto& line : lines) EXPECT_LE(raster.Measure(line), width);
}

TEST_F(RasterizerTest, RenderedLinesAlignInsideTheWidestOne) {
  const TextRasterizer raster(Font{}, 20);
  const std::vector<std::u32string> lines{U"wide line here", U"x"};
  for (auto [align, leftHalf] : {std::pair{HorizontalAlign::Left, true}, std::pair{HorizontalAlign::Right, false}}) {
    SCOPED_TRACE(leftHalf ? "left" : "right");
    const TextBitmap bitmap = raster.Render(lines, align, 1.f);
    ASSERT_EQ(bitmap.width, raster.Measure(lines[0]));
    ASSERT_EQ(bitmap.height, raster.Height(2, 1.f));
    // Ink of the short second line lies on its side of the block.
    int inkLeft = 0, inkRight = 0;
    // The second line fills the lower half; starting two rows further down keeps clear of the
    // first line.
    for (int y = bitmap.height / 2 + 2; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        // Faint edge pixels are ignored, so smoothing cannot count as ink on the wrong side.
        if (bitmap.alpha[static_cast<std::size_t>(y * bitmap.width + x)] > 128)
          (x < bitmap.width / 2 ? inkLeft : inkRight)++;
      }
    }
    EXPECT_GT(leftHalf ? inkLeft : inkRight, 0);
    EXPECT_EQ(leftHalf ? inkRight : inkLeft, 0);
  }
}

TEST_F(RasterizerTest, ArabicLineIsDrawnInVisualOrderWithFallbackFaces) {
  if (!FontLibrary::Has("Noto Sans Arabic")) GTEST_SKIP() << "Noto Sans Arabic is not installed";
  Font arabic;
  arabic.family = "Noto Sans Arabic";
  arabic.script = "Arab";
  arabic.direction = TextDirection::RightToLeft;
  const TextRasterizer raster(arabic, 24);
  ASSERT_TRUE(raster.ok());
  // Read right to left: the word, the number, then "!"; so on screen "!" is leftmost and
  // the number keeps its digits in order.
  const std::u32string word = DecodeUtf8("\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7");
  std::vector<TextRasterizer::Piece> pieces;
  raster.Pieces(word + U" 123!", pieces);
  // At least three, because the space between word and number may be a piece of its own or join a
  // neighbour. For the same reason the word is searched for in the last piece, not compared with
  // it.
  ASSERT_GE(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].utf8, "!");
  EXPECT_TRUE(TTF_GlyphIsProvided32(pieces[0].font, U'!'));
  EXPECT_EQ(pieces[1].utf8, "123");
  EXPECT_NE(pieces.back().utf8.find(EncodeUtf8(word)), std::string::npos);

  // Brackets the Arabic face lacks come from Noto Sans inside the same right-to-left run,
  // and the face runs of that run are laid out right to left as well.
  const std::u32string other = DecodeUtf8("\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85");
  // Pieces replaces what the vector held, so it can be used again. Each piece keeps its characters
  // as stored, unmirrored: the closing bracket, last in the text, comes first from the left.
  raster.Pieces(word + U"(" + other + U")", pieces);
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(pieces[0].utf8, ")");
  // The pointers are equal only if the library hands out the same font object for the same size
  // and direction.
  EXPECT_EQ(pieces[0].font, FontLibrary::Fallback(24, TextDirection::RightToLeft));
  EXPECT_EQ(pieces[1].utf8, EncodeUtf8(other));
  EXPECT_EQ(pieces[2].utf8, "(");
  EXPECT_EQ(pieces[3].utf8, EncodeUtf8(word));

  const TextBitmap bitmap = raster.Render({word + U" 123!"}, HorizontalAlign::Left, 1.f);
  int ink = 0;
  for (std::uint8_t a : bitmap.alpha) ink += a > 128;
  // A low bar: it shows that the glyphs are drawn at all, not what they look like.
  EXPECT_GT(ink, 50);
}

}  // namespace
}  // namespace engine
