#include "app/assets/shape_canvas.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using engine::Color;
using engine::Vector2;

// Two overlapping shapes, one shaded by height, so that every row differs and blending
// over paint already there is part of the picture.
void PaintShapes(ShapeCanvas& canvas) {
  const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  canvas.Fill(
      [&](Vector2 p) {
        return sdf::Circle(p, {w * 0.4f, h * 0.45f}, h * 0.4f);
      },
      [&](Vector2 p, float) {
        return Color{p.y / h, 0.5f, 1.f - p.y / h, 0.7f};
      });
  canvas.FillSolid(
      [&](Vector2 p) {
        return sdf::RoundedRect(p, {w * 0.6f, h * 0.55f}, {w * 0.3f, h * 0.3f}, 3.f);
      },
      Color{0.9f, 0.2f, 0.1f, 0.6f});
}

struct BandCase {
  int width;
  int height;
};

class PaintInBandsTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(PaintInBandsTest, PaintsEveryPixelAsOneWholeCanvasWould) {
  const auto [width, height] = GetParam();
  ShapeCanvas whole(width, height);
  PaintShapes(whole);
  const engine::SpritePtr expected = whole.ToSprite("Whole");
  const engine::SpritePtr banded = ShapeCanvas::PaintInBands("Banded", width, height, PaintShapes);
  EXPECT_EQ(banded->name, "Banded");
  ASSERT_EQ(banded->width, width);
  ASSERT_EQ(banded->height, height);
  EXPECT_EQ(banded->pixels(), expected->pixels());
}

// Fewer rows than a band, exactly one band, and bands with a short one last.
INSTANTIATE_TEST_SUITE_P(Sizes, PaintInBandsTest,
                         ::testing::Values(BandCase{40, 7}, BandCase{24, 32}, BandCase{50, 97}, BandCase{17, 130}));

TEST(PaintInBandsTest, MakesOnlyTheSizeWhileSizesOnly) {
  const ShapeCanvas::SizesOnly sizesOnly;
  const engine::SpritePtr sprite = ShapeCanvas::PaintInBands("Later", 30, 70, PaintShapes);
  EXPECT_EQ(sprite->width, 30);
  EXPECT_EQ(sprite->height, 70);
  EXPECT_TRUE(sprite->pixels().empty());
}

}  // namespace
}  // namespace app
