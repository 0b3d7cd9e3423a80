/*
 * Measures signed distances from a point to simple shapes and rasterises them into float RGBA
 * pixels, which end up packed as 8-bit sprites. Fill, in the header, asks a distance function
 * about each pixel centre, turns the answer into coverage and hands the shaded colour to Blend;
 * ToSprite or PaintInBands then has WriteBytes pack the rows. A canvas may hold just a band of
 * rows, so y stays in whole-picture coordinates and firstRow_ is subtracted on access. The
 * per-thread flag sizesOnly_ switches off both storage and painting.
 */
#include "app/assets/shape_canvas.h"

#include <cstdint>
#include <numbers>

namespace app {

using engine::Color;
using engine::Vector2;

namespace sdf {
namespace {
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

// Exact distance to a hexagon with flat sides at ±inradius along y (corners left and right),
// after folding the point into one sixth of the plane.
float FoldedHexagon(Vector2 p, float inradius) {
  const Vector2 k{-0.8660254f, 0.5f};
  const float kz = 0.57735027f;
  p = {std::abs(p.x), std::abs(p.y)};
  // A point on the negative side of k is mirrored over the 60 degree line, so only the top side is
  // left to measure.
  const float fold = 2.f * std::min(Dot(k, p), 0.f);
  p = p - k * fold;
  p = p - Vector2{std::clamp(p.x, -kz * inradius, kz * inradius), inradius};
  return p.Length() * (p.y < 0.f ? -1.f : 1.f);
}
}  // namespace

float FlatHexagon(Vector2 p, Vector2 centre, float radius, float rounding) {
  // Shrinking the core by the rounding and growing the distance by it keeps the corner tips at
  // radius. The flat sides move out a little: radius 10 with rounding 2 puts them at 8 * 0.866 + 2
  // = 8.93, not 8.66.
  const float inradius = (radius - rounding) * 0.8660254f;
  return FoldedHexagon(p - centre, inradius) - rounding;
}

float Hexagon(Vector2 p, Vector2 centre, float radius, float rounding) {
  const Vector2 q = p - centre;
  // Swapping x and y mirrors the point over the diagonal, which keeps lengths and moves the
  // corners to top and bottom.
  return FlatHexagon({q.y, q.x}, {0.f, 0.f}, radius, rounding);
}

float Circle(Vector2 p, Vector2 centre, float radius) { return (p - centre).Length() - radius; }

float RoundedRect(Vector2 p, Vector2 centre, Vector2 halfSize, float rounding) {
  // q is measured from the corner of the rectangle shrunk by rounding, so rounding must not exceed
  // the smaller half size.
  const Vector2 q{std::abs(p.x - centre.x) - halfSize.x + rounding, std::abs(p.y - centre.y) - halfSize.y + rounding};
  const Vector2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
  return outside.Length() + std::min(std::max(q.x, q.y), 0.f) - rounding;
}

float Segment(Vector2 p, Vector2 a, Vector2 b, float halfWidth) {
  const Vector2 pa = p - a, ba = b - a;
  // The ends must differ, since their squared distance is the divisor.
  const float t = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.f, 1.f);
  return (pa - ba * t).Length() - halfWidth;
}

float Polygon(Vector2 p, const std::vector<Vector2>& v) {
  float d = Dot(p - v[0], p - v[0]);
  float sign = 1.f;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vector2 e = v[j] - v[i], w = p - v[i];
    const Vector2 b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.f, 1.f);
    d = std::min(d, Dot(b, b));
    // Crossing count of a ray towards +x decides inside or out.
    const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
    // Testing one end with >= and the other with < counts a vertex shared by two edges once. All
    // true is an edge crossed in one direction, all false in the other, so either winding works.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(d);
}

float Arc(Vector2 p, Vector2 centre, float radius, float halfWidth, float fromDeg, float toDeg) {
  const Vector2 q = p - centre;
  // Screen y runs down, so counter-clockwise on screen is towards negative y.
  float angle = std::atan2(-q.y, q.x) * 180.f / std::numbers::pi_v<float>;
  auto inside = [&](float a) {
    // Angles are only raised, so fromDeg is expected at -180 or above. For 78 to 390 degrees, a
    // point at 20 becomes 380 and is inside, while one at 50 becomes 410 and is not.
    float from = fromDeg, to = toDeg;
    while (a < from) a += 360.f;
    while (to < from) to += 360.f;
    return a <= to;
  };
  if (inside(angle)) return std::abs(q.Length() - radius) - halfWidth;
  auto end = [&](float deg) {
    const float rad = deg * std::numbers::pi_v<float> / 180.f;
    return centre + Vector2{std::cos(rad) * radius, -std::sin(rad) * radius};
  };
  return std::min((p - end(fromDeg)).Length(), (p - end(toDeg)).Length()) - halfWidth;
}
}  // namespace sdf

thread_local bool ShapeCanvas::sizesOnly_ = false;

ShapeCanvas::ShapeCanvas(int width, int height) : ShapeCanvas(width, height, 0, height) {}

// The flag is read here and again when painting, so finish a canvas in the SizesOnly scope it was
// made in: it has no pixels to paint once the flag clears.
ShapeCanvas::ShapeCanvas(int width, int height, int firstRow, int rows)
    : width_(width),
      height_(height),
      firstRow_(firstRow),
      rows_(rows),
      pixels_(sizesOnly_ ? 0 : static_cast<std::size_t>(width * rows), Color::clear()) {}

void ShapeCanvas::Blend(int x, int y, Color c, float coverage) {
  if (sizesOnly_ || x < 0 || y < firstRow_ || x >= width_ || y >= firstRow_ + rows_) return;
  Color& dst = pixels_[static_cast<std::size_t>((y - firstRow_) * width_ + x)];
  const float a = std::clamp(c.a * coverage, 0.f, 1.f);
  // The common cases need no division: painting over nothing, or painting opaque.
  if (a >= 1.f || dst.a <= 0.f) {
    dst = {c.r, c.g, c.b, a};
    return;
  }
  // Colours are stored unmultiplied, hence the division by the new alpha. Alpha 0.5 over alpha 0.5
  // gives 0.75, with the new colour weighing 0.5 / 0.75, two thirds.
  const float outA = a + dst.a * (1.f - a);
  if (outA <= 0.f) {
    dst = Color::clear();
    return;
  }
  auto channel = [&](float s, float d) { return (s * a + d * dst.a * (1.f - a)) / outA; };
  dst = {channel(c.r, dst.r), channel(c.g, dst.g), channel(c.b, dst.b), outA};
}

engine::SpritePtr ShapeCanvas::ToSprite(const std::string& name) const {
  engine::SpritePtr sprite = EmptySprite(name, width_, height_);
  // The sprite has the full picture's size, so a band's rows go to their own offset and the rest
  // stay as EmptySprite left them.
  if (!sizesOnly_) WriteBytes(sprite->pixels().data() + static_cast<std::size_t>(firstRow_) * width_);
  return sprite;
}

engine::SpritePtr ShapeCanvas::EmptySprite(const std::string& name, int width, int height) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->width = width;
  sprite->height = height;
  if (!sizesOnly_) sprite->pixels().resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  sprite->version = 1;
  return sprite;
}

// Packs red into the lowest byte and alpha into the highest, rounding to nearest: 0.5 becomes 128.
// The caller provides room for each pixel held.
void ShapeCanvas::WriteBytes(std::uint32_t* out) const {
  auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    const Color& c = pixels_[i];
    out[i] = byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
  }
}

Color Mix(Color a, Color b, float t) {
  return {engine::Lerp(a.r, b.r, t), engine::Lerp(a.g, b.g, t), engine::Lerp(a.b, b.b, t), engine::Lerp(a.a, b.a, t)};
}

Color Shade(Color c, float factor) {
  return {std::clamp(c.r * factor, 0.f, 1.f), std::clamp(c.g * factor, 0.f, 1.f), std::clamp(c.b * factor, 0.f, 1.f),
          c.a};
}

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

}  // namespace app
