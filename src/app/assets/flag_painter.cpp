/*
 * Draws flags from simple shapes given in flag units, where the height is 1 and the width 1.5. The
 * shape methods come down to polygons, discs and stroked outlines, scaled to pixels just before
 * they reach the shared canvas. Later shapes cover earlier ones, so a design lays its field first
 * and its details last. The static helpers draw nothing: they compute points, still in flag units,
 * for the caller to pass on. ToSprite comes last and gives the sprite its own copy of the canvas.
 */
#include "app/assets/flag_painter.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace app {

using engine::Color;
using engine::Vector2;

namespace {

constexpr int kSamples = 3;

// The sign tells on which side of the line a–b the point p lies; zero means on the line.
float Cross(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Where the segment a–b meets the line p–q, found from the signed distances of its ends: 2 and -1
// give t = 2/3. The ends must not be equally far from the line, or this divides by zero; ClipTo
// calls it only for ends on opposite sides.
Vector2 Intersect(Vector2 a, Vector2 b, Vector2 p, Vector2 q) {
  const float da = Cross(p, q, a), db = Cross(p, q, b);
  const float t = da / (da - db);
  return a + (b - a) * t;
}

}  // namespace

// The width is rounded to whole pixels: height 96 gives 144, height 33 gives 50 (from 49.5).
FlagPainter::FlagPainter(int height)
    : scale_(static_cast<float>(height)),
      canvas_(static_cast<int>(std::lround(static_cast<float>(height) * kWidth)), height, kSamples) {}

std::vector<Vector2> FlagPainter::Px(const std::vector<Vector2>& points) const {
  std::vector<Vector2> out;
  out.reserve(points.size());
  for (const Vector2 p : points) out.push_back(Px(p));
  return out;
}

void FlagPainter::Field(Color color) { canvas_.Clear(color); }

void FlagPainter::HorizontalStripes(std::initializer_list<Color> colors, std::initializer_list<float> weights) {
  std::vector<float> parts(weights);
  // A missing or miscounted weight list falls back to equal stripes. Weights 1, 2, 1 put the edges
  // at 0.25 and 0.75. At least one colour is required, since the first is read unconditionally.
  if (parts.size() != colors.size()) parts.assign(colors.size(), 1.f);
  const float total = std::accumulate(parts.begin(), parts.end(), 0.f);
  // The first stripe is the field: filling the others over it samples less.
  Field(*colors.begin());
  float y = 0.f;
  std::size_t i = 0;
  for (const Color color : colors) {
    const float next = y + parts[i] / total;
    if (i++ > 0) Box(0.f, y, kWidth, next, color);
    y = next;
  }
}

void FlagPainter::VerticalStripes(std::initializer_list<Color> colors) {
  const float step = kWidth / static_cast<float>(colors.size());
  Field(*colors.begin());
  float x = 0.f;
  for (const Color color : colors) {
    if (x > 0.f) Box(x, 0.f, x + step, 1.f, color);
    x += step;
  }
}

void FlagPainter::Box(float x0, float y0, float x1, float y1, Color color) {
  Polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, color);
}

void FlagPainter::Polygon(const std::vector<Vector2>& points, Color color) {
  if (points.size() >= 3) canvas_.FillPolygon(Px(points), color);
}

void FlagPainter::Disc(Vector2 centre, float radius, Color color) {
  canvas_.FillCircle(Px(centre), radius * scale_, color);
}

void FlagPainter::Bar(Vector2 from, Vector2 to, float width, Color color) {
  const Vector2 along = to - from;
  const float length = along.Length();
  // Two equal points have no direction, and the division below would fail; Limb still draws its
  // disc there.
  if (length <= 0.f) return;
  // Perpendicular to the bar and half its width long, so the corners lie evenly on both sides.
  const Vector2 side = Vector2{-along.y, along.x} * (width / 2.f / length);
  Polygon({from + side, to + side, to - side, from - side}, color);
}

void FlagPainter::Limb(const std::vector<Vector2>& points, float width, Color color) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i + 1 < points.size()) Bar(points[i], points[i + 1], width, color);
    Disc(points[i], width / 2.f, color);
  }
}

void FlagPainter::Outline(const std::vector<Vector2>& points, float width, Color color) {
  if (points.size() >= 2) canvas_.StrokePolygon(Px(points), width * scale_, color);
}

void FlagPainter::Star(Vector2 centre, float radius, Color color, float degrees, int points, float innerRatio) {
  std::vector<Vector2> outline;
  for (int k = 0; k < points * 2; ++k) {
    const float r = k % 2 == 0 ? radius : radius * innerRatio;
    const float angle =
        (degrees + 180.f * static_cast<float>(k) / static_cast<float>(points)) * std::numbers::pi_v<float> / 180.f;
    // Even k are tips, odd k the notches between them, 36° apart for five points. Sine for x and
    // minus cosine for y make 0° point up and 90° right, as y runs down.
    outline.push_back(centre + Vector2{std::sin(angle) * r, -std::cos(angle) * r});
  }
  Polygon(outline, color);
}

void FlagPainter::NordicCross(float centreX, float width, Color color) {
  Box(centreX - width / 2.f, 0.f, centreX + width / 2.f, 1.f, color);
  Box(0.f, 0.5f - width / 2.f, kWidth, 0.5f + width / 2.f, color);
}

std::vector<Vector2> FlagPainter::Shield(Vector2 topLeft, float width, float height) {
  // Straight down the first 55 %, then a half ellipse to the point at the bottom.
  const float straight = height * 0.55f;
  const float rx = width / 2.f, ry = height - straight;
  const Vector2 centre = topLeft + Vector2{rx, straight};
  std::vector<Vector2> points{topLeft, topLeft + Vector2{width, 0.f}};
  // From the right side through the bottom to the left, continuing the outline clockwise from the
  // top-right corner.
  for (int k = 0; k <= 16; ++k) {
    const float angle = std::numbers::pi_v<float> * static_cast<float>(k) / 16.f;
    points.push_back(centre + Vector2{std::cos(angle) * rx, std::sin(angle) * ry});
  }
  return points;
}

std::vector<Vector2> FlagPainter::ClipTo(const std::vector<Vector2>& polygon, const std::vector<Vector2>& clip) {
  // Sutherland–Hodgman against each edge of the convex clip, whatever its winding.
  float area = 0.f;
  for (std::size_t i = 0; i < clip.size(); ++i) {
    const Vector2 a = clip[i], b = clip[(i + 1) % clip.size()];
    area += a.x * b.y - b.x * a.y;
  }
  // Flips the side test for a clip wound the other way, so that "inside" is positive for both.
  const float inside = area > 0.f ? 1.f : -1.f;
  std::vector<Vector2> out = polygon;
  for (std::size_t i = 0; i < clip.size() && !out.empty(); ++i) {
    const Vector2 a = clip[i], b = clip[(i + 1) % clip.size()];
    std::vector<Vector2> kept;
    for (std::size_t j = 0; j < out.size(); ++j) {
      const Vector2 p = out[j], q = out[(j + 1) % out.size()];
      const bool pIn = Cross(a, b, p) * inside >= 0.f, qIn = Cross(a, b, q) * inside >= 0.f;
      if (pIn) kept.push_back(p);
      // An edge that crosses the clip line adds the crossing point, whether it enters or leaves. A
      // polygon wholly outside ends up empty, which Polygon ignores.
      if (pIn != qIn) kept.push_back(Intersect(p, q, a, b));
    }
    out = std::move(kept);
  }
  return out;
}

std::vector<Vector2> FlagPainter::CirclePoints(Vector2 centre, float radius, int steps) {
  std::vector<Vector2> points;
  for (int k = 0; k < steps; ++k) {
    const float angle = 2.f * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(steps);
    points.push_back(centre + Vector2{std::cos(angle) * radius, std::sin(angle) * radius});
  }
  return points;
}

engine::SpritePtr FlagPainter::ToSprite(const std::string& name) {
  engine::SpritePtr sprite = canvas_.ToSprite(name);
  // The canvas is captured by value because the painter may be gone when the sprite is painted.
  sprite->PaintLater([canvas = canvas_](engine::Sprite& target) {
    canvas.CopyTo(target);
    // The edge pixels darkened by a fifth: a whole-pixel frame needs no sampling.
    const int w = target.width, h = target.height;
    std::vector<std::uint32_t>& pixels = target.pixels();
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (x != 0 && y != 0 && x != w - 1 && y != h - 1) continue;
        std::uint32_t& pixel = pixels[static_cast<std::size_t>(y * w + x)];
        std::uint32_t darker = pixel & 0xFF000000u;
        // The top byte stays as it is; the three below are scaled one by one, so 255 becomes 204.
        for (int shift = 0; shift < 24; shift += 8) darker |= (((pixel >> shift) & 0xFFu) * 4u / 5u) << shift;
        pixel = darker;
      }
    }
  });
  return sprite;
}

}  // namespace app
