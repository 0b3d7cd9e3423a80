/*
 * Measures the palette with two standard yardsticks: contrast ratio for text, and Lab colour
 * difference for pieces, cells and the board plate. Both start from Linear, which undoes the sRGB
 * encoding of a channel. One test runs once per theme, and the other compares the piece colours
 * with each other.
 */
#include "app/scene/theme_palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace app {
namespace {

using engine::Color;

// Expects a channel from 0 to 1. Dark values use the straight segment and the rest the power
// curve, so 0.5 becomes about 0.21.
float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

// The weights add up to 1, so black gives 0 and white gives 1.
float Luminance(const Color& c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

// WCAG contrast ratio of two opaque colours.
float Contrast(const Color& a, const Color& b) {
  // The 0.05 keeps the divisor above zero and sets the top of the scale: white on black is 1.05 /
  // 0.05 = 21.
  const float la = Luminance(a) + 0.05f, lb = Luminance(b) + 0.05f;
  // The lighter colour goes on top, so the order of the arguments does not matter and the result
  // is never below 1.
  return la > lb ? la / lb : lb / la;
}

// CIE 1976 colour difference: about 2.3 is just noticeable, above 30 clearly different.
float DeltaE(const Color& a, const Color& b) {
  auto lab = [](const Color& c, float out[3]) {
    const float r = Linear(c.r), g = Linear(c.g), bl = Linear(c.b);
    // Each component is divided by that of the white point, so white comes out near 1 in all
    // three, giving a lightness of 100 and almost no colour.
    const float xyz[3] = {(0.4124f * r + 0.3576f * g + 0.1805f * bl) / 0.95047f,
                          0.2126f * r + 0.7152f * g + 0.0722f * bl,
                          (0.0193f * r + 0.1192f * g + 0.9505f * bl) / 1.08883f};
    float f[3];
    // Near zero the cube root gives way to a straight line. The two meet at the threshold, where
    // both are about 0.207.
    for (int i = 0; i < 3; ++i) f[i] = xyz[i] > 0.008856f ? std::cbrt(xyz[i]) : 7.787f * xyz[i] + 16.f / 116.f;
    out[0] = 116.f * f[1] - 16.f;
    out[1] = 500.f * (f[0] - f[1]);
    out[2] = 200.f * (f[1] - f[2]);
  };
  float la[3], lb[3];
  lab(a, la);
  lab(b, lb);
  return std::sqrt((la[0] - lb[0]) * (la[0] - lb[0]) + (la[1] - lb[1]) * (la[1] - lb[1]) +
                   (la[2] - lb[2]) * (la[2] - lb[2]));
}

// The parameter is the theme number handed to ForTheme: 0 is dark and 1 is light.
class ThemePaletteTest : public ::testing::TestWithParam<int> {};

TEST_P(ThemePaletteTest, PiecesStandOutFromTheBoardAndTextReads) {
  const ThemePalette& theme = ThemePalette::ForTheme(GetParam());
  for (const PieceColour& piece : PieceColours()) {
    SCOPED_TRACE(piece.key);
    EXPECT_GT(DeltaE(piece.base, theme.emptyCell), 30.f);
    EXPECT_GT(DeltaE(piece.base, theme.boardPlate), 30.f);
  }
  EXPECT_GT(Contrast(theme.text, theme.background), 7.f);
  EXPECT_GT(Contrast(theme.text, theme.panel), 7.f);
  EXPECT_GT(Contrast(theme.textMuted, theme.background), 3.f);
  // Empty sockets are visible against the plate, yet quieter than any piece.
  EXPECT_GT(DeltaE(theme.emptyCell, theme.boardPlate), 5.f);
  EXPECT_FLOAT_EQ(theme.emptyCell.a, 1.f) << "saved cells are read back opaque";
}

INSTANTIATE_TEST_SUITE_P(BothThemes, ThemePaletteTest, ::testing::Values(0, 1),
                         [](const auto& info) { return std::string(info.param == 0 ? "Dark" : "Light"); });

TEST(PieceColoursTest, SevenDistinctColoursWithTheirOwnSprites) {
  const auto& colours = PieceColours();
  std::set<std::string> sprites;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    EXPECT_TRUE(sprites.insert(colours[i].spriteName()).second) << "clearing effects are found by sprite name";
    // Starting at i + 1 compares each pair once and no colour with itself; seven colours make 21
    // pairs.
    for (std::size_t j = i + 1; j < colours.size(); ++j) {
      EXPECT_GT(DeltaE(colours[i].base, colours[j].base), 25.f) << colours[i].key << " vs " << colours[j].key;
    }
  }
  // The two empty tints tell a cell's state apart from a filled one and from each other.
  EXPECT_GT(DeltaE(ThemePalette::Dark().emptyCell, ThemePalette::Light().emptyCell), 30.f);
  EXPECT_EQ(colours[0].key, "Red");
  EXPECT_EQ(colours[6].key, "Brown");
}

}  // namespace
}  // namespace app
