/*
 * Draws the cell, spark and interface sprites and checks their pixels by property instead of
 * against stored pictures. At unpacks a pixel into channels from 0 to 1, which the tests compare
 * at chosen points, along rows or across the whole sprite. The hexagon outline test runs once for
 * each CellCase, while the other tests draw their own sprites.
 */
#include "app/assets/cell_sprites.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/assets/ui_sprites.h"
#include "app/scene/theme_palette.h"

namespace app {
namespace {

struct Rgba {
  float r, g, b, a;
};

// Pixels are stored row by row with red in the lowest byte and alpha in the highest, so 0xFF0000FF
// reads as opaque red. Coordinates are not checked and must lie inside the sprite.
Rgba At(const engine::Sprite& s, int x, int y) {
  const std::uint32_t p = s.pixels()[static_cast<std::size_t>(y * s.width + x)];
  return {(p & 255) / 255.f, ((p >> 8) & 255) / 255.f, ((p >> 16) & 255) / 255.f, ((p >> 24) & 255) / 255.f};
}

// The plain mean of the three channels; alpha is ignored, so compare solid pixels only.
float Brightness(const Rgba& c) { return (c.r + c.g + c.b) / 3.f; }

// Holds a function and not a finished sprite, so the drawing happens inside the test that checks
// it.
struct CellCase {
  const char* name;
  std::function<engine::SpritePtr()> draw;
  // GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
  // bytes.
  friend void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }
};

class CellSpriteTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellSpriteTest, PointyTopHexagonWithSmoothEdgesInsideAClearMargin) {
  const engine::SpritePtr sprite = GetParam().draw();
  ASSERT_TRUE(sprite);
  ASSERT_EQ(sprite->width, CellSprites::kWidth);
  ASSERT_EQ(sprite->height, CellSprites::kHeight);
  // The pixel count is asserted before At indexes the buffer, which a short one would overrun.
  ASSERT_EQ(sprite->pixels().size(), static_cast<std::size_t>(sprite->width * sprite->height));
  const int w = sprite->width, h = sprite->height, cx = w / 2, cy = h / 2;
  for (int x = 0; x < w; ++x) {
    EXPECT_EQ(At(*sprite, x, 0).a, 0.f) << "top row, x " << x;
    EXPECT_EQ(At(*sprite, x, h - 1).a, 0.f) << "bottom row, x " << x;
  }
  for (int y = 0; y < h; ++y) {
    EXPECT_EQ(At(*sprite, 0, y).a, 0.f) << "left column, y " << y;
    EXPECT_EQ(At(*sprite, w - 1, y).a, 0.f) << "right column, y " << y;
  }
  EXPECT_EQ(At(*sprite, cx, cy).a, 1.f);
  // Pointy top: solid just under the top corner and beside the flat left side at mid
  // height, empty in the bounding box's upper-left corner.
  EXPECT_EQ(At(*sprite, cx, CellSprites::kMargin + 6).a, 1.f);
  EXPECT_EQ(At(*sprite, CellSprites::kMargin + 3, cy).a, 1.f);
  EXPECT_EQ(At(*sprite, CellSprites::kMargin + 6, CellSprites::kMargin + 6).a, 0.f);
  int partial = 0;
  for (int x = 0; x < w; ++x) {
    // This row crosses the outline once on the left and once on the right, so one soft pixel on
    // each side is enough for the two required below. The limits leave out pixels that are almost
    // clear or almost solid.
    const float a = At(*sprite, x, cy - 40).a;
    partial += a > 0.05f && a < 0.95f;
  }
  EXPECT_GE(partial, 2) << "edges are anti-aliased";
}

// The names become the test suffixes, so they must be unique and valid in identifiers. The yellow
// case needs at least five piece colours.
INSTANTIATE_TEST_SUITE_P(
    AllCells, CellSpriteTest,
    ::testing::Values(CellCase{"Red", [] { return CellSprites::Piece("r", PieceColours()[0].base); }},
                      CellCase{"Yellow", [] { return CellSprites::Piece("y", PieceColours()[4].base); }},
                      CellCase{"Empty", [] { return CellSprites::Empty("e"); }},
                      CellCase{"Bomb", [] { return CellSprites::Bomb("b"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CellSpritesTest, PieceCellsKeepTheirColourAndAreLitFromTheUpperLeft) {
  for (const PieceColour& colour : PieceColours()) {
    SCOPED_TRACE(colour.key);
    const auto sprite = CellSprites::Piece(colour.spriteName(), colour.base);
    EXPECT_EQ(sprite->name, colour.spriteName());
    const Rgba centre = At(*sprite, CellSprites::kWidth / 2, CellSprites::kHeight / 2);
    // The tolerance, about 38 levels of 255, leaves room for shading at the centre.
    EXPECT_NEAR(centre.r, colour.base.r, 0.15f);
    EXPECT_NEAR(centre.g, colour.base.g, 0.15f);
    EXPECT_NEAR(centre.b, colour.base.b, 0.15f);
    // The upper-left edge catches the light, the lower-right one is in shade.
    const Rgba lit = At(*sprite, 30, 30);
    // Mirrors the lit point through the centre: in a sprite 100 wide, columns 30 and 69 are
    // equally far from their edges.
    const Rgba shaded = At(*sprite, CellSprites::kWidth - 31, CellSprites::kHeight - 31);
    // Both points must be solid, or the brightness of a clear pixel would be compared.
    ASSERT_EQ(lit.a, 1.f);
    ASSERT_EQ(shaded.a, 1.f);
    EXPECT_GT(Brightness(lit), Brightness(shaded) + 0.1f);
  }
}

TEST(CellSpritesTest, EmptyCellIsGreySoItsTintDecidesItsColour) {
  const auto sprite = CellSprites::Empty("e");
  for (std::size_t i = 0; i < sprite->pixels().size(); ++i) {
    const std::uint32_t p = sprite->pixels()[i];
    // Clear pixels show no colour, so theirs may be anything.
    if ((p >> 24) == 0) continue;
    // Green and blue are each compared with red: 0xFFF0F0F0 passes, 0xFFF0F0F1 does not.
    ASSERT_EQ(p & 255, (p >> 8) & 255) << "pixel " << i;
    ASSERT_EQ(p & 255, (p >> 16) & 255) << "pixel " << i;
  }
  EXPECT_GT(At(*sprite, CellSprites::kWidth / 2, CellSprites::kHeight / 2).r, 0.9f);
}

TEST(CellSpritesTest, SparkIsASoftRoundDot) {
  const auto sprite = CellSprites::Spark("s");
  ASSERT_EQ(sprite->width, 32);
  EXPECT_GT(At(*sprite, 16, 16).a, 0.8f);
  EXPECT_EQ(At(*sprite, 0, 0).a, 0.f);
  // Starts above the highest possible alpha of 1, so the centre pixel passes. Equal neighbours are
  // allowed; only a rise fails.
  float previous = 2.f;
  for (int x = 16; x < 32; ++x) {
    const float a = At(*sprite, x, 16).a;
    EXPECT_LE(a, previous) << "fades outwards, x " << x;
    previous = a;
  }
}

TEST(UiSpritesTest, PanelsAreNineSlicedAndIconsAreDrawnInsideTheirSquare) {
  for (const auto& sprite : {UiSprites::Panel("p"), UiSprites::Button("b")}) {
    SCOPED_TRACE(sprite->name);
    EXPECT_TRUE(sprite->sliced());
    // The borders must leave a strip between them, as that is the part a nine-sliced sprite
    // stretches.
    EXPECT_LT(sprite->borderLeft + sprite->borderRight, static_cast<float>(sprite->width));
    EXPECT_LT(sprite->borderTop + sprite->borderBottom, static_cast<float>(sprite->height));
  }
  for (const auto& icon : {UiSprites::TrashIcon("t"), UiSprites::UndoIcon("u"), UiSprites::GearIcon("g"),
                           UiSprites::CrownIcon("c"), UiSprites::HomeIcon("h"), UiSprites::RestartIcon("r")}) {
    SCOPED_TRACE(icon->name);
    int covered = 0;
    for (std::uint32_t p : icon->pixels()) covered += (p >> 24) > 128;
    const int total = icon->width * icon->height;
    // An icon of 64 by 64 pixels has 4096, so between 410 and 2047 of them must be more than half
    // opaque. This catches both an empty drawing and a filled square.
    EXPECT_GT(covered, total / 10);
    EXPECT_LT(covered, total / 2);
    EXPECT_EQ(At(*icon, 0, 0).a, 0.f);
    EXPECT_EQ(At(*icon, icon->width - 1, icon->height - 1).a, 0.f);
  }
}

}  // namespace
}  // namespace app
