#include "engine/render/sprite_canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

namespace engine {
namespace {

// Runs of supersamples inside a shape on one sample row, as [first, end) sample indices;
// sample k of a row lies at x = k / samples + (k % samples + 0.5) / samples.
using Spans = std::vector<std::pair<int, int>>;

// Clamped to [0, 1] first, where adding a half and truncating rounds to nearest.
std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(Clamp01(v) * 255.f + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a, ap = p - a;
  const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
  const float t = lengthSquared > 0 ? Clamp01((ap.x * ab.x + ap.y * ab.y) / lengthSquared) : 0.f;
  return (p - (a + ab * t)).Length();
}

// Where sample k of a row lies, and the sample nearest a given x.
struct SampleGrid {
  int samples;
  float step;
  int first;  // the first sample index of the shape's bounding box
  int end;

  [[nodiscard]] float X(int k) const {
    return static_cast<float>(k / samples) + (static_cast<float>(k % samples) + 0.5f) * step;
  }
  [[nodiscard]] int Near(float x) const {
    const float k =
        std::clamp(x * static_cast<float>(samples) - 0.5f, static_cast<float>(first - 1), static_cast<float>(end));
    return static_cast<int>(std::lround(k));
  }
  // The first sample at or right of x: exactly the samples a point test `x <= X(k)` admits.
  [[nodiscard]] int FirstAtOrAfter(float x) const {
    int k = std::clamp(Near(x), first, end);
    while (k > first && X(k - 1) >= x) --k;
    while (k < end && X(k) < x) ++k;
    return k;
  }
  // The run of samples a convex shape covers, from a close guess of its ends [lo, hi] in x;
  // `inside` is the shape's own point test, so the run is the one a test of every sample
  // would find. False when it covers none.
  template <class Inside>
  bool Run(float lo, float hi, Inside inside, std::pair<int, int>& run) const {
    int a = std::clamp(Near(lo), first, end - 1);
    int b = std::clamp(Near(hi), first, end - 1);
    if (a > b + 2) return false;
    while (a > first && inside(X(a - 1))) --a;
    while (a <= b + 2 && a < end && !inside(X(a))) ++a;
    if (a >= end || !inside(X(a))) return false;
    b = std::max(a, b);
    while (b + 1 < end && inside(X(b + 1))) ++b;
    while (b > a && !inside(X(b))) --b;
    run = {a, b + 1};
    return true;
  }
};

void PolygonSpans(const std::vector<Vector2>& points, float y, const SampleGrid& grid, std::vector<float>& crossings,
                  Spans& spans) {
  crossings.clear();
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vector2 a = points[i], b = points[j];
    if ((a.y > y) != (b.y > y)) crossings.push_back((b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x);
  }
  // Even-odd: a sample is inside when an odd number of crossings lie at or left of it.
  std::sort(crossings.begin(), crossings.end());
  for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
    const int first = grid.FirstAtOrAfter(crossings[i]);
    const int end = grid.FirstAtOrAfter(crossings[i + 1]);
    if (first < end) spans.emplace_back(first, end);
  }
}

// The x range of a horizontal line within `half` of segment ab (a capsule), as [lo, hi];
// false when the line misses it. Close, not exact: the caller settles the ends by test.
bool CapsuleRange(Vector2 a, Vector2 b, float half, float y, float& lo, float& hi) {
  lo = 1e30f, hi = -1e30f;
  for (const Vector2 end : {a, b}) {
    const float dy = y - end.y;
    if (dy * dy > half * half) continue;
    const float w = std::sqrt(half * half - dy * dy);
    lo = std::min(lo, end.x - w), hi = std::max(hi, end.x + w);
  }
  const Vector2 d = b - a;
  const float length = d.Length();
  if (length > 0) {
    // The band between the end caps: 0 <= (p - a)·d <= |d|² and |d × (p - a)| <= half |d|,
    // each linear in x.
    float bandLo = -1e30f, bandHi = 1e30f;
    auto clip = [&](float slope, float offset, float low, float high) {
      // low <= slope * x + offset <= high
      if (slope == 0) {
        if (offset < low || offset > high) bandLo = 1e30f;
        return;
      }
      float x0 = (low - offset) / slope, x1 = (high - offset) / slope;
      if (x0 > x1) std::swap(x0, x1);
      bandLo = std::max(bandLo, x0), bandHi = std::min(bandHi, x1);
    };
    clip(d.x, -a.x * d.x + (y - a.y) * d.y, 0.f, length * length);
    clip(-d.y, d.x * (y - a.y) + d.y * a.x, -half * length, half * length);
    if (bandLo <= bandHi) lo = std::min(lo, bandLo), hi = std::max(hi, bandHi);
  }
  return lo <= hi;
}

void AddSpan(std::vector<int>& hits, int samples, int first, int end) {
  for (int k = first; k < end;) {
    const int pixel = k / samples;
    const int next = std::min(end, (pixel + 1) * samples);
    hits[static_cast<std::size_t>(pixel)] += next - k;
    k = next;
  }
}

}  // namespace

Paint Paint::VerticalGradient(Color top, Color bottom, float topY, float bottomY) {
  Paint paint(top);
  paint.bottom = bottom;
  paint.topY = topY;
  paint.bottomY = bottomY;
  return paint;
}

Color Paint::At(float y) const {
  if (bottomY == topY) return top;
  const float t = Clamp01((y - topY) / (bottomY - topY));
  return {Lerp(top.r, bottom.r, t), Lerp(top.g, bottom.g, t), Lerp(top.b, bottom.b, t), Lerp(top.a, bottom.a, t)};
}

SpriteCanvas::SpriteCanvas(int width, int height, int samples)
    : width_(std::max(0, width)), height_(std::max(0, height)), samples_(std::clamp(samples, 1, 16)) {}

void SpriteCanvas::Clear(Color color) {
  background_ = color;
  pending_.clear();
  pixels_.clear();
}

void SpriteCanvas::Rasterise() const {
  if (pixels_.empty())
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), background_);
  DrawRows(0, height_, pixels_.data());
  pending_.clear();
}

void SpriteCanvas::DrawRows(int top, int end, Color* target) const {
  rowsTop_ = top;
  rowsEnd_ = end;
  target_ = target;
  for (const Shape& shape : pending_) Draw(shape);
}

template <class RowSpans>
void SpriteCanvas::Cover(float minX, float minY, float maxX, float maxY, const Paint& paint, RowSpans rowSpans) const {
  const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
  const int y0 = std::max(rowsTop_, static_cast<int>(std::floor(minY)));
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(maxX)));
  const int y1 = std::min(rowsEnd_ - 1, static_cast<int>(std::ceil(maxY)));
  if (x0 > x1 || y0 > y1) return;
  const float step = 1.f / static_cast<float>(samples_);
  const float total = static_cast<float>(samples_ * samples_);
  const SampleGrid grid{samples_, step, x0 * samples_, (x1 + 1) * samples_};
  std::vector<int>& hits = hits_;
  hits.resize(static_cast<std::size_t>(width_));
  Spans spans;
  for (int y = y0; y <= y1; ++y) {
    std::fill(hits.begin() + x0, hits.begin() + x1 + 1, 0);
    for (int sy = 0; sy < samples_; ++sy) {
      spans.clear();
      rowSpans(static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) * step, grid, spans);
      for (const auto& [first, end] : spans) AddSpan(hits, samples_, first, end);
    }
    const Color color = paint.At(static_cast<float>(y) + 0.5f);
    for (int x = x0; x <= x1; ++x) {
      const int count = hits[static_cast<std::size_t>(x)];
      if (count > 0) Blend(x, y, color, static_cast<float>(count) / total);
    }
  }
}

void SpriteCanvas::Blend(int x, int y, Color color, float coverage) const {
  Color& dst =
      target_[static_cast<std::size_t>(y - rowsTop_) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
  const float sa = color.a * coverage;
  const float outA = sa + dst.a * (1.f - sa);
  if (outA <= 0.f) {
    dst = Color::clear();
    return;
  }
  // Straight-alpha "over": the colours mix by their effective weights.
  const float dw = dst.a * (1.f - sa);
  dst = {(color.r * sa + dst.r * dw) / outA, (color.g * sa + dst.g * dw) / outA, (color.b * sa + dst.b * dw) / outA,
         outA};
}

void SpriteCanvas::Draw(const Shape& shape) const {
  switch (shape.kind) {
    case Shape::Kind::Polygon: {
      const std::vector<Vector2>& points = shape.points;
      float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
      for (const Vector2& p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
      }
      std::vector<float> crossings;
      Cover(minX, minY, maxX, maxY, shape.paint,
            [&](float y, const SampleGrid& grid, Spans& spans) { PolygonSpans(points, y, grid, crossings, spans); });
      break;
    }
    case Shape::Kind::Circle: {
      const Vector2 centre = shape.centre;
      const float radius = shape.size, r2 = radius * radius;
      Cover(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius, shape.paint,
            [&](float y, const SampleGrid& grid, Spans& spans) {
              const float dy = y - centre.y;
              if (dy * dy > r2) return;
              const float w = std::sqrt(r2 - dy * dy);
              std::pair<int, int> run;
              auto inside = [&](float x) {
                const float dx = x - centre.x;
                return dx * dx + dy * dy <= r2;
              };
              if (grid.Run(centre.x - w, centre.x + w, inside, run)) spans.push_back(run);
            });
      break;
    }
    case Shape::Kind::RoundedRect: {
      const Rect rect = shape.rect;
      const float r = std::clamp(shape.size, 0.f, std::min(rect.width, rect.height) / 2);
      const float left = rect.x, top = rect.y, right = rect.x + rect.width, bottom = rect.y + rect.height;
      Cover(left, top, right, bottom, shape.paint, [&](float y, const SampleGrid& grid, Spans& spans) {
        if (y < top || y > bottom) return;
        // Distance from the inner rectangle the corners are rounded around.
        const float dy = std::max({top + r - y, 0.f, y - (bottom - r)});
        if (dy * dy > r * r) return;
        const float w = std::sqrt(r * r - dy * dy);
        auto inside = [&](float x) {
          if (x < left || x > right) return false;
          const float dx = std::max({left + r - x, 0.f, x - (right - r)});
          return dx * dx + dy * dy <= r * r;
        };
        std::pair<int, int> run;
        if (grid.Run(std::max(left, left + r - w), std::min(right, right - r + w), inside, run)) spans.push_back(run);
      });
      break;
    }
    case Shape::Kind::Stroke: {
      const std::vector<Vector2>& points = shape.points;
      const float half = shape.size / 2;
      float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
      for (const Vector2& p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
      }
      Cover(minX - half, minY - half, maxX + half, maxY + half, shape.paint,
            [&](float y, const SampleGrid& grid, Spans& spans) {
              for (std::size_t i = 0; i < points.size(); ++i) {
                const Vector2 a = points[i], b = points[(i + 1) % points.size()];
                float lo = 0, hi = 0;
                if (!CapsuleRange(a, b, half, y, lo, hi)) continue;
                std::pair<int, int> run;
                auto inside = [&](float x) { return DistanceToSegment({x, y}, a, b) <= half; };
                if (grid.Run(lo, hi, inside, run)) spans.push_back(run);
              }
              // The segments' runs overlap at the joints: merged, no sample counts twice.
              std::sort(spans.begin(), spans.end());
              std::size_t kept = 0;
              for (const auto& span : spans) {
                if (kept > 0 && span.first <= spans[kept - 1].second) {
                  spans[kept - 1].second = std::max(spans[kept - 1].second, span.second);
                } else {
                  spans[kept++] = span;
                }
              }
              spans.resize(kept);
            });
      break;
    }
  }
}

void SpriteCanvas::FillPolygon(const std::vector<Vector2>& points, const Paint& paint) {
  if (points.size() < 3) return;
  pending_.push_back({Shape::Kind::Polygon, points, {}, 0.f, {}, paint});
}

void SpriteCanvas::FillCircle(Vector2 centre, float radius, const Paint& paint) {
  pending_.push_back({Shape::Kind::Circle, {}, centre, radius, {}, paint});
}

void SpriteCanvas::FillRoundedRect(Rect rect, float radius, const Paint& paint) {
  pending_.push_back({Shape::Kind::RoundedRect, {}, {}, radius, rect, paint});
}

void SpriteCanvas::StrokePolygon(const std::vector<Vector2>& points, float width, const Paint& paint) {
  if (points.size() < 2 || width <= 0) return;
  pending_.push_back({Shape::Kind::Stroke, points, {}, width, {}, paint});
}

std::vector<Vector2> SpriteCanvas::Hexagon(Vector2 centre, float radius, bool pointyTop) {
  std::vector<Vector2> corners;
  const float offset = pointyTop ? 90.f : 0.f;
  for (int i = 0; i < 6; ++i) {
    const float angle = (offset + 60.f * static_cast<float>(i)) * std::numbers::pi_v<float> / 180.f;
    corners.push_back({centre.x + radius * std::cos(angle), centre.y - radius * std::sin(angle)});
  }
  return corners;
}

Color SpriteCanvas::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  Rasterise();
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

SpritePtr SpriteCanvas::ToSprite(const std::string& name) const {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->width = width_;
  sprite->height = height_;
  if (!pixels_.empty()) {
    // Already rasterised: a painter would have to keep the float picture.
    CopyTo(*sprite);
    return sprite;
  }
  // The painters keep their own copy of the shapes: the canvas may change or go meanwhile.
  auto canvas = std::make_shared<const SpriteCanvas>(*this);
  sprite->PaintLater([canvas](Sprite& target) { canvas->CopyTo(target); });
  sprite->paintAtSize = [canvas](int width, int height) { return canvas->PaintAt(width, height); };
  return sprite;
}

void SpriteCanvas::CopyTo(Sprite& sprite) const {
  sprite.width = width_;
  sprite.height = height_;
  // Written through a fresh painter-free buffer: a painter still waiting on `sprite` is dropped.
  sprite.PaintLater(nullptr);
  PaintInto(sprite.pixels());
}

std::vector<std::uint32_t> SpriteCanvas::PaintAt(int width, int height) const {
  SpriteCanvas scaled(width, height, samples_);
  const float sx = width_ > 0 ? static_cast<float>(scaled.width_) / static_cast<float>(width_) : 0.f;
  const float sy = height_ > 0 ? static_cast<float>(scaled.height_) / static_cast<float>(height_) : 0.f;
  // Radii and widths take the mean scale: pictures are shown with their aspect kept, to
  // within a pixel's rounding.
  const float s = std::sqrt(sx * sy);
  const auto at = [&](Vector2 p) { return Vector2{p.x * sx, p.y * sy}; };
  scaled.background_ = background_;
  for (Shape shape : pending_) {
    for (Vector2& p : shape.points) p = at(p);
    shape.centre = at(shape.centre);
    shape.size *= s;
    shape.rect = {shape.rect.x * sx, shape.rect.y * sy, shape.rect.width * sx, shape.rect.height * sy};
    shape.paint.topY *= sy;
    shape.paint.bottomY *= sy;
    scaled.pending_.push_back(std::move(shape));
  }
  std::vector<std::uint32_t> out;
  scaled.PaintInto(out);
  return out;
}

void SpriteCanvas::PaintInto(std::vector<std::uint32_t>& out) const {
  out.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  auto convert = [&](const Color* from, std::size_t count, std::size_t at) {
    for (std::size_t i = 0; i < count; ++i) {
      const Color& c = from[i];
      out[at + i] = static_cast<std::uint32_t>(ToByte(c.r)) | static_cast<std::uint32_t>(ToByte(c.g)) << 8 |
                    static_cast<std::uint32_t>(ToByte(c.b)) << 16 | static_cast<std::uint32_t>(ToByte(c.a)) << 24;
    }
  };
  if (!pixels_.empty()) {
    Rasterise();
    convert(pixels_.data(), pixels_.size(), 0);
    return;
  }
  // Nothing rasterised yet: a few rows at a time, every shape clipped to them. Each pixel
  // only ever depends on itself, so the picture is the same, and the float rows a large
  // sprite needs are a strip of it rather than four times the sprite.
  constexpr int kRows = 32;
  const auto width = static_cast<std::size_t>(width_);
  std::vector<Color> rows(width * static_cast<std::size_t>(std::min(kRows, height_)));
  for (int top = 0; top < height_; top += kRows) {
    const int end = std::min(height_, top + kRows);
    const std::size_t count = width * static_cast<std::size_t>(end - top);
    std::fill(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(count), background_);
    DrawRows(top, end, rows.data());
    convert(rows.data(), count, width * static_cast<std::size_t>(top));
  }
}

}  // namespace engine
