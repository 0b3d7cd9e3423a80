
/*
 * Draws shapes on a canvas and compares the pixels with answers worked out apart from the
 * rasteriser. The first tests check a few pixels whose values follow from geometry or blending.
 * The parameterised suite pairs a draw call with a point test and compares coverage over a whole
 * 48 × 48 canvas. The last tests take one layered picture through its life as a sprite: painted on
 * first read, painted at another size, released and painted again. They read through
 * std::as_const, because the non-const pixels() makes the pixels the sprite's own and ends its
 * repainting.
 */
#include "engine/render/sprite_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

TEST(SpriteCanvasTest, CircleIsSolidInsideClearOutsideAndSoftOnTheEdge) {
  SpriteCanvas canvas(32, 32);
  // On the centre row the rim reaches x = 16 + 10.5 = 26.5, the middle of pixel 26.
  canvas.FillCircle({16, 16}, 10.5f, Color{1, 0, 0, 1});
  EXPECT_FLOAT_EQ(canvas.GetPixel(16, 16).a, 1.f);
  EXPECT_FLOAT_EQ(canvas.GetPixel(16, 16).r, 1.f);
  EXPECT_FLOAT_EQ(canvas.GetPixel(1, 1).a, 0.f);
  // The pixel the rim crosses through its middle is about half covered.
  const float edge = canvas.GetPixel(26, 16).a;
  // The bounds are loose because coverage moves in steps of the sample grid and the rim curves
  // within the pixel.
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
  // White is opaque, so each alpha is the covered share of its pixel and the sum is an area: about
  // 2338 pixels, with 1% (about 23) allowed for sampling.
  EXPECT_NEAR(covered, expected, expected * 0.01f);
  // Pointy top: the top corner is at the centre column, the sides are flat.
  EXPECT_GT(canvas.GetPixel(32, 3).a, 0.3f);
  // The flat left side stands at 32 - 30 × √3 / 2 = 6.02. With 8 samples a side the first one in
  // pixel 6 is at 6.0625, already inside, so the pixel is full rather than nearly full.
  EXPECT_FLOAT_EQ(canvas.GetPixel(6, 32).a, 1.f);
  EXPECT_FLOAT_EQ(canvas.GetPixel(3, 32).a, 0.f);
}

TEST(SpriteCanvasTest, RoundedRectCutsItsCornersOnly) {
  SpriteCanvas canvas(40, 20);
  // The rectangle fills the canvas, so its straight edges end on pixel borders and give full
  // alpha. The corner arc is centred on (8, 8); even the nearest point of pixel (0, 0), its corner
  // (1, 1), is 9.9 away, beyond the radius of 8.
  canvas.FillRoundedRect({0, 0, 40, 20}, 8, Color::white());
  EXPECT_FLOAT_EQ(canvas.GetPixel(0, 0).a, 0.f);
  EXPECT_FLOAT_EQ(canvas.GetPixel(20, 0).a, 1.f);
  EXPECT_FLOAT_EQ(canvas.GetPixel(0, 10).a, 1.f);
  EXPECT_FLOAT_EQ(canvas.GetPixel(39, 19).a, 0.f);
}

TEST(SpriteCanvasTest, VerticalGradientRunsFromTopToBottom) {
  SpriteCanvas canvas(4, 100);
  // Radius 0 gives a plain rectangle, and the last two arguments are the y values where the first
  // and second colours stand. Row 50 is half way, so red is 0.5, or 0.495 if taken at the row's
  // middle; both fit the 0.02 allowed.
  canvas.FillRoundedRect({0, 0, 4, 100}, 0, Paint::VerticalGradient(Color{1, 0, 0, 1}, Color{0, 0, 1, 1}, 0, 100));
  EXPECT_GT(canvas.GetPixel(2, 1).r, 0.95f);
  EXPECT_GT(canvas.GetPixel(2, 98).b, 0.95f);
  EXPECT_NEAR(canvas.GetPixel(2, 50).r, 0.5f, 0.02f);
}

TEST(SpriteCanvasTest, TranslucentPaintBlendsOverWhatIsThere) {
  SpriteCanvas canvas(4, 4);
  canvas.Clear(Color{0, 0, 1, 1});
  // Source-over blending: red is 0.25 × 1 + 0.75 × 0, blue is 0.75 × 1, and alpha is 0.25 + 0.75 ×
  // 1 = 1.
  canvas.FillRoundedRect({0, 0, 4, 4}, 0, Color{1, 0, 0, 0.25f});
  const Color c = canvas.GetPixel(1, 1);
  EXPECT_NEAR(c.r, 0.25f, 1e-4f);
  EXPECT_NEAR(c.b, 0.75f, 1e-4f);
  EXPECT_NEAR(c.a, 1.f, 1e-4f);
  // Over a clear pixel the colour is kept whole and only the alpha is partial.
  SpriteCanvas clear(4, 4);
  clear.FillRoundedRect({0, 0, 4, 4}, 0, Color{1, 0, 0, 0.25f});
  // GetPixel gives straight colour, not colour multiplied by alpha, which would read 0.25 here.
  EXPECT_NEAR(clear.GetPixel(1, 1).r, 1.f, 1e-4f);
  EXPECT_NEAR(clear.GetPixel(1, 1).a, 0.25f, 1e-4f);
}

TEST(SpriteCanvasTest, StrokeDrawsTheOutlineAndLeavesTheInsideAlone) {
  SpriteCanvas canvas(40, 40);
  // The stroke is centred on the path, so width 2 along y = 5 covers y from 4 to 6 and fills pixel
  // row 5. The path is closed: the left side at x = 5 is the edge from the last point back to the
  // first.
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
  // Read byte by byte, so the check is on the order in memory, red first, and not on the numeric
  // value of the 32-bit pixel.
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(sprite->pixels().data());
  EXPECT_EQ(bytes[0], 10);
  EXPECT_EQ(bytes[1], 20);
  EXPECT_EQ(bytes[2], 30);
  EXPECT_EQ(bytes[3], 255);
  // Taken after the non-const pixels() calls above, so the rise seen below can come only from
  // CopyTo.
  const std::uint64_t version = sprite->version;
  canvas.CopyTo(*sprite);
  EXPECT_GT(sprite->version, version);
}

// The coverage a shape must give each pixel: the share of its samples × samples points
// (at (x + (i + 0.5) / samples, y + (j + 0.5) / samples)) that the shape's point test admits.
std::vector<float> SampledCoverage(int width, int height, int samples,
                                   const std::function<bool(float, float)>& inside) {
  std::vector<float> coverage(static_cast<std::size_t>(width * height), 0.f);
  const float step = 1.f / static_cast<float>(samples);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int hits = 0;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          // The half step puts samples at the middles of their cells: with 4 a side, pixel 10 is
          // tested at 10.125, 10.375, 10.625 and 10.875. The bool adds 0 or 1.
          hits += inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) * step,
                         static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) * step);
        }
      }
      coverage[static_cast<std::size_t>(y * width + x)] =
          static_cast<float>(hits) / static_cast<float>(samples * samples);
    }
  }
  return coverage;
}

// Casts a ray from the point towards larger x and flips the answer at each edge it crosses, so an
// odd number of crossings means inside. Starting j at the last point brings in the closing edge.
bool EvenOdd(const std::vector<Vector2>& points, float x, float y) {
  bool inside = false;
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vector2 a = points[i], b = points[j];
    // An edge counts when exactly one end lies below the ray. A corner level with the ray is thus
    // not counted twice where the outline passes through it, and a level edge is rejected before
    // the division by b.y - a.y could be by zero.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// Distance from p to the nearest point of the segment, not of the endless line. From (0, 0) to
// (10, 0) with p at (13, 4), t is 1.3, clamped to 1, so the nearest point is (10, 0) and the
// distance 5. The clamp is what gives strokes round ends and joins.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a, ap = p - a;
  const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
  // A segment of no length would divide zero by zero; t = 0 makes it a single point.
  const float t = lengthSquared > 0 ? Clamp01((ap.x * ab.x + ap.y * ab.y) / lengthSquared) : 0.f;
  return (p - (a + ab * t)).Length();
}

// Alternates outer and inner corners, starting straight up and turning clockwise on screen, where
// y grows downwards. Star({24, 24}, 22, 9, 5) turns 36° a step: first (24, 2), then about (29.3,
// 16.7).
std::vector<Vector2> Star(Vector2 centre, float outer, float inner, int points) {
  std::vector<Vector2> star;
  for (int i = 0; i < 2 * points; ++i) {
    const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
    const float r = i % 2 == 0 ? outer : inner;
    star.push_back({centre.x + r * std::sin(angle), centre.y - r * std::cos(angle)});
  }
  return star;
}

// One shape described twice: draw puts it on the canvas and inside says whether a point belongs to
// it. The two must describe the same geometry. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits or underscores.
struct CoverageCase {
  std::string name;
  int samples;
  std::function<void(SpriteCanvas&)> draw;
  std::function<bool(float, float)> inside;
};

class SpriteCanvasCoverageTest : public ::testing::TestWithParam<CoverageCase> {};

// The canvas fills by runs of samples along each sample row; every pixel must come out as
// a test of each of its samples says, edges, corners and the canvas border included.
TEST_P(SpriteCanvasCoverageTest, RunsCoverExactlyTheSamplesInside) {
  const CoverageCase& c = GetParam();
  constexpr int kSize = 48;
  // A new canvas is clear, so after one opaque white shape the alpha of a pixel is its coverage.
  SpriteCanvas canvas(kSize, kSize, c.samples);
  c.draw(canvas);
  const std::vector<float> want = SampledCoverage(kSize, kSize, c.samples, c.inside);
  int wrong = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const float got = canvas.GetPixel(x, y).a;
      // The tolerance covers rounding only: with 8 samples a side a single wrong sample already
      // shifts alpha by 1/64. Each mismatch is counted, but just the first five are printed.
      if (std::abs(got - want[static_cast<std::size_t>(y * kSize + x)]) > 1e-6f && wrong++ < 5) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << "): " << got << ", want "
                      << want[static_cast<std::size_t>(y * kSize + x)];
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

std::vector<CoverageCase> CoverageCases() {
  std::vector<CoverageCase> cases;
  // The stored lambdas run long after this call has returned, so they hold their own copy of the
  // points.
  auto polygon = [&](const std::string& name, const std::vector<Vector2>& points, int samples = 4) {
    cases.push_back({name, samples, [points](SpriteCanvas& c) { c.FillPolygon(points, Color::white()); },
                     [points](float x, float y) { return EvenOdd(points, x, y); }});
  };
  polygon("Hexagon", SpriteCanvas::Hexagon({24.3f, 23.7f}, 19.6f));
  polygon("FlatHexagonEightSamples", SpriteCanvas::Hexagon({24.f, 24.f}, 20.f, false), 8);
  // A sample row can cross the star in several separate runs, for instance through its two lower
  // arms.
  polygon("StarIsConcave", Star({24.f, 24.f}, 22.f, 9.f, 5));
  // At most 0.1 tall, while sample rows lie 0.25 apart: only the row at y = 5.125 meets it, from x
  // = 29.25 to 45. The rest of the sliver must leave no trace.
  polygon("SliverThinnerThanASample", {{3.f, 5.f}, {45.f, 5.1f}, {45.f, 5.2f}});
  polygon("OnWholeAndHalfPixels", {{4.f, 4.f}, {40.f, 4.f}, {40.f, 40.5f}, {4.5f, 40.5f}});
  // One corner lies beyond each side of the canvas, so runs must be clipped without shifting what
  // remains.
  polygon("OverTheCanvasEdges", {{-10.f, 20.f}, {30.f, -8.f}, {60.f, 30.f}, {20.f, 60.f}});
  polygon("OddSamples", {{2.f, 40.f}, {24.f, 3.f}, {46.f, 40.f}}, 3);
  // The path crosses itself at (24, 24): the left and right triangles are filled, the top and
  // bottom ones stay clear.
  polygon("BowTieCrossesItself", {{4.f, 4.f}, {44.f, 44.f}, {44.f, 4.f}, {4.f, 44.f}});
  auto circle = [&](std::string name, Vector2 centre, float radius, int samples = 4) {
    cases.push_back({std::move(name), samples, [=](SpriteCanvas& c) { c.FillCircle(centre, radius, Color::white()); },
                     [=](float x, float y) {
                       const float dx = x - centre.x, dy = y - centre.y;
                       return dx * dx + dy * dy <= radius * radius;
                     }});
  };
  circle("Circle", {24.f, 24.f}, 17.5f);
  circle("CircleOffCentre", {10.37f, 31.81f}, 12.2f, 5);
  // Of the pixel's 16 samples only the four at ±0.125 from the centre are within 0.3, so its alpha
  // is 0.25.
  circle("DotSmallerThanAPixel", {20.5f, 20.5f}, 0.3f);
  circle("CirclePastTheEdge", {2.f, 46.f}, 14.f);
  auto rounded = [&](std::string name, Rect rect, float radius) {
    cases.push_back({std::move(name), 4, [=](SpriteCanvas& c) { c.FillRoundedRect(rect, radius, Color::white()); },
                     [=](float x, float y) {
                       // The radius is held to half the shorter side. The Pill case asks for 30 on
                       // a height of 14 and gets 7, which makes its ends half circles.
                       const float r = std::clamp(radius, 0.f, std::min(rect.width, rect.height) / 2);
                       const float left = rect.x, top = rect.y, right = rect.x + rect.width,
                                   bottom = rect.y + rect.height;
                       if (x < left || x > right || y < top || y > bottom) return false;
                       // dx and dy measure how far the point lies beyond the corner centres and
                       // are 0 between them, so the circle test can reject points in the corners
                       // only. In Pill, (3, 11) gives dx = dy = 6, and 72 > 49 leaves it out.
                       const float dx = std::max({left + r - x, 0.f, x - (right - r)});
                       const float dy = std::max({top + r - y, 0.f, y - (bottom - r)});
                       return dx * dx + dy * dy <= r * r;
                     }});
  };
  rounded("RoundedRect", {3.3f, 6.6f, 40.f, 30.f}, 9.f);
  rounded("SquareCorners", {5.f, 5.f, 37.5f, 20.25f}, 0.f);
  rounded("Pill", {2.f, 10.f, 44.f, 14.f}, 30.f);
  auto stroke = [&](const std::string& name, const std::vector<Vector2>& points, float width) {
    cases.push_back({name, 4, [=](SpriteCanvas& c) { c.StrokePolygon(points, width, Color::white()); },
                     [=](float x, float y) {
                       // A point belongs to the stroke if it is near enough to one edge, however
                       // many it is near. Painting edges one by one would differ at joins: two
                       // half coverages would blend to 0.75. With two points the closing edge
                       // retraces the first and adds nothing.
                       for (std::size_t i = 0; i < points.size(); ++i) {
                         if (SegmentDistance({x, y}, points[i], points[(i + 1) % points.size()]) <= width / 2)
                           return true;
                       }
                       return false;
                     }});
  };
  stroke("StrokedSquare", {{6.f, 6.f}, {40.f, 6.f}, {40.f, 40.f}, {6.f, 40.f}}, 3.f);
  stroke("DiagonalLine", {{5.f, 40.f}, {42.f, 7.f}}, 7.5f);
  stroke("StrokedStarJoinsOverlap", Star({24.f, 24.f}, 20.f, 8.f, 5), 4.f);
  stroke("Upright", {{20.3f, 3.f}, {20.3f, 45.f}}, 1.2f);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Shapes, SpriteCanvasCoverageTest, ::testing::ValuesIn(CoverageCases()),
                         [](const ::testing::TestParamInfo<CoverageCase>& info) { return info.param.name; });

// A picture of several overlapping translucent shapes, taller than the strip of rows a
// sprite is painted in, with shapes across the strips' edges.
SpriteCanvas LayeredPicture() {
  SpriteCanvas canvas(70, 150);
  // The background is itself translucent, so the alpha of the result depends on the blending of
  // each layer too.
  canvas.Clear(Color{0.1f, 0.2f, 0.3f, 0.5f});
  canvas.FillPolygon(SpriteCanvas::Hexagon({35.f, 60.f}, 33.f),
                     Paint::VerticalGradient(Color{1, 0, 0, 1}, Color{0, 0, 1, 0.6f}, 20.f, 110.f));
  canvas.FillCircle({30.f, 95.f}, 22.f, Color{0, 1, 0, 0.5f});
  canvas.FillRoundedRect({5.f, 28.f, 60.f, 40.f}, 12.f, Color{1, 1, 1, 0.35f});
  canvas.StrokePolygon({{4.f, 4.f}, {66.f, 140.f}, {10.f, 146.f}}, 5.f, Color{1, 1, 0, 0.8f});
  return canvas;
}

TEST(SpriteCanvasTest, ASpriteIsPaintedWhenItsPixelsAreFirstNeededAndAsTheCanvasWasThen) {
  SpriteCanvas canvas = LayeredPicture();
  SpritePtr late = canvas.ToSprite("Late");
  EXPECT_FALSE(late->painted());
  EXPECT_EQ(late->width, 70);
  EXPECT_EQ(late->height, 150);
  // Drawn on after the sprite was made: the sprite keeps the picture as it was.
  canvas.FillCircle({35.f, 75.f}, 30.f, Color::white());

  SpriteCanvas whole = LayeredPicture();
  (void)whole.GetPixel(0, 0);  // rasterised whole, then copied at once
  SpritePtr eager = whole.ToSprite("Eager");
  EXPECT_TRUE(eager->painted());
  // Equal byte for byte: painting late must not change any rounding, and the white circle drawn
  // since must not show.
  EXPECT_EQ(std::as_const(*late).pixels(), std::as_const(*eager).pixels());
  EXPECT_TRUE(late->painted());
}

TEST(SpriteCanvasTest, APicturePaintedAtAnotherSizeIsTheSamePictureStretched) {
  const SpriteCanvas canvas = LayeredPicture();
  // Copied into a vector because the pointer to the sprite is a temporary that ends with this
  // statement.
  const std::vector<std::uint32_t> full = std::as_const(*canvas.ToSprite("Full")).pixels();
  EXPECT_EQ(canvas.PaintAt(70, 150), full) << "at its own size, the same bytes";

  // At half size each pixel is the mean of the four it stands for, but for the edges, which
  // are sampled afresh there.
  const std::vector<std::uint32_t> half = canvas.PaintAt(35, 75);
  ASSERT_EQ(half.size(), 35u * 75u);
  int far = 0;
  for (int y = 0; y < 75; ++y) {
    for (int x = 0; x < 35; ++x) {
      for (int shift = 0; shift < 32; shift += 8) {
        int sum = 0;
        for (int k = 0; k < 4; ++k) {
          // k walks a 2 × 2 block: k / 2 picks the row and k % 2 the column. Half-size pixel (3,
          // 5) stands for columns 6 and 7 of rows 10 and 11.
          sum += static_cast<int>(full[static_cast<std::size_t>((2 * y + k / 2) * 70 + 2 * x + k % 2)] >> shift & 0xFF);
        }
        const int got = static_cast<int>(half[static_cast<std::size_t>(y * 35 + x)] >> shift & 0xFF);
        // Adding 2 before dividing by 4 rounds the mean to the nearest whole value.
        const int difference = std::abs(got - (sum + 2) / 4);
        // Two limits work together: no channel may be off by more than 48, and fewer than 525 of
        // the 10500 channel values (5%) by more than 12.
        EXPECT_LE(difference, 48) << "at " << x << ", " << y;
        if (difference > 12) ++far;
      }
    }
  }
  EXPECT_LT(far, 35 * 75 * 4 / 20) << "only edge pixels may differ much";
}

TEST(SpriteCanvasTest, ReleasedPixelsArePaintedAgainTheSame) {
  // The canvas is a temporary, so the sprite is painted, and later repainted, after that canvas is
  // gone.
  SpritePtr sprite = LayeredPicture().ToSprite("Again");
  // A copy, since the sprite's own pixels are about to be released.
  const std::vector<std::uint32_t> first = std::as_const(*sprite).pixels();
  const std::uint64_t version = sprite->version;
  ASSERT_TRUE(sprite->ReleasePixels());
  EXPECT_FALSE(sprite->painted());
  EXPECT_EQ(std::as_const(*sprite).pixels(), first);
  EXPECT_EQ(sprite->version, version) << "the same picture needs no new upload";

  // Pixels handed out for writing are the sprite's own from then on.
  sprite->pixels()[0] = 0xFF0000FFu;
  EXPECT_FALSE(sprite->ReleasePixels());
  EXPECT_EQ(std::as_const(*sprite).pixels()[0], 0xFF0000FFu);

  // Made by hand and not from a canvas, so a refused release must also leave its one pixel in
  // place.
  Sprite plain;
  plain.width = plain.height = 1;
  plain.pixels().assign(1, 0xFFFFFFFFu);
  EXPECT_FALSE(plain.ReleasePixels()) << "nothing could paint it again";
  EXPECT_EQ(plain.pixels().size(), 1u);
}

}  // namespace
}  // namespace engine
