
#include "engine/render/sprite_canvas.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SpriteCanvasTest, CircleIsSolidInsideClearOutsideAndSoftOnTheEdge) {
  SpriteCanvas canvas(32, 32);
  canvas.FillCircle({16, 16}, 10.5f, Color{1, 0, 0, 1});
  EXPECT_FLOAT_EQ(canvas.GetPixel(16, 16).a, 1.f);
  EXPECT_FLOAT_EQ(canvas.GetPixel(16, 16).r, 1.f);
  EXPECT_FLOAT_EQ(canvas.GetPixel(1, 1).a, 0.f);
  // The pixel the rim crosses through its middle is about half covered.
  const float edge = canvas.GetPixel(26, 16).a;
  EXPECT_GT(edge, 0.25f);
  EXPECT_LT(edge, 0.75f);
}

TEST(SpriteCanvasTest, HexagonCoversItsShareOfTheBoundingBox) {
  SpriteCanvas canvas(64, 64, 8);
  canvas.FillPolygon(SpriteCanvas::Hexagon({32, 32}, 30), Color::white());
  float covered = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) covered += canvas.GetPixel(x, y).a;
  }
  const float expected = 3.f * std::sqrt(3.f) / 2.f * 30.f * 30.f;  // area of a regular hexagon
  EXPECT_NEAR(covered, expected, expected * 0.01f);
  // Pointy top: the top corner is at the centre column, the sides are flat.
  EXPECT_GT(canvas.GetPixel(32, 3).a, 0.3f);
  EXPECT_FLOAT_EQ(canvas.GetPixel(6, 32).a, 1.f);
  EXPECT_FLOAT_EQ(canvas.GetPixel(3, 32).a, 0.f);
}

TEST(SpriteCanvasTest, RoundedRectCutsItsCornersOnly) {
  SpriteCanvas canvas(40, 20);
  canvas.FillRoundedRect({0, 0, 40, 20}, 8, Color::white());
  EXPECT_FLOAT_EQ(canvas.GetPixel(0, 0).a, 0.f);
  EXPECT_FLOAT_EQ(canvas.GetPixel(20, 0).a, 1.f);
  EXPECT_FLOAT_EQ(canvas.GetPixel(0, 10).a, 1.f);
  EXPECT_FLOAT_EQ(canvas.GetPixel(39, 19).a, 0.f);
}

TEST(SpriteCanvasTest, VerticalGradientRunsFromTopToBottom) {
  SpriteCanvas canvas(4, 100);
  canvas.FillRoundedRect({0, 0, 4, 100}, 0, Paint::VerticalGradient(Color{1, 0, 0, 1}, Color{0, 0, 1, 1}, 0, 100));
  EXPECT_GT(canvas.GetPixel(2, 1).r, 0.95f);
  EXPECT_GT(canvas.GetPixel(2, 98).b, 0.95f);
  EXPECT_NEAR(canvas.GetPixel(2, 50).r, 0.5f, 0.02f);
}

TEST(SpriteCanvasTest, TranslucentPaintBlendsOverWhatIsThere) {
  SpriteCanvas canvas(4, 4);
  canvas.Clear(Color{0, 0, 1, 1});
  canvas.FillRoundedRect({0, 0, 4, 4}, 0, Color{1, 0, 0, 0.25f});
  const Color c = canvas.GetPixel(1, 1);
  EXPECT_NEAR(c.r, 0.25f, 1e-4f);
  EXPECT_NEAR(c.b, 0.75f, 1e-4f);
  EXPECT_NEAR(c.a, 1.f, 1e-4f);
  // Over a clear pixel the colour is kept whole and only the alpha is partial.
  SpriteCanvas clear(4, 4);
  clear.FillRoundedRect({0, 0, 4, 4}, 0, Color{1, 0, 0, 0.25f});
  EXPECT_NEAR(clear.GetPixel(1, 1).r, 1.f, 1e-4f);
  EXPECT_NEAR(clear.GetPixel(1, 1).a, 0.25f, 1e-4f);
}

TEST(SpriteCanvasTest, StrokeDrawsTheOutlineAndLeavesTheInsideAlone) {
  SpriteCanvas canvas(40, 40);
  canvas.StrokePolygon({{5, 5}, {35, 5}, {35, 35}, {5, 35}}, 2, Color::white());
  EXPECT_FLOAT_EQ(canvas.GetPixel(20, 5).a, 1.f);
  EXPECT_FLOAT_EQ(canvas.GetPixel(5, 20).a, 1.f);
  EXPECT_FLOAT_EQ(canvas.GetPixel(20, 20).a, 0.f);
  EXPECT_FLOAT_EQ(canvas.GetPixel(20, 9).a, 0.f);
}

TEST(SpriteCanvasTest, SpritePixelsAreRgbaBytesAndVersionsAdvance) {
  SpriteCanvas canvas(2, 1);
  canvas.Clear(Color::FromBytes(10, 20, 30, 255));
  SpritePtr sprite = canvas.ToSprite("Cell");
  EXPECT_EQ(sprite->name, "Cell");
  ASSERT_EQ(sprite->pixels().size(), 2u);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(sprite->pixels().data());
  EXPECT_EQ(bytes[0], 10);
  EXPECT_EQ(bytes[1], 20);
  EXPECT_EQ(bytes[2], 30);
  EXPECT_EQ(bytes[3], 255);
  const std::uint64_t version = sprite->version;
  canvas.CopyTo(*sprite);
  EXPECT_GT(sprite->version, version);
}

}  // namespace
}  // namespace engine
