#include "engine/render/sprite_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.f)); }

bool InsidePolygon(const std::vector<Vector2>& points, float x, float y) {
  bool inside = false;
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vector2 a = points[i], b = points[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a, ap = p - a;
  const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
  const float t = lengthSquared > 0 ? Clamp01((ap.x * ab.x + ap.y * ab.y) / lengthSquared) : 0.f;
  return (p - (a + ab * t)).Length();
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
    : width_(std::max(0, width)), height_(std::max(0, height)), samples_(std::clamp(samples, 1, 16)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color::clear()) {}

void SpriteCanvas::Clear(Color color) { std::fill(pixels_.begin(), pixels_.end(), color); }

template <class Inside>
void SpriteCanvas::Cover(float minX, float minY, float maxX, float maxY, const Paint& paint, Inside inside) {
  const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
  const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(maxX)));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(maxY)));
  const float step = 1.f / static_cast<float>(samples_);
  const float total = static_cast<float>(samples_ * samples_);
  for (int y = y0; y <= y1; ++y) {
    const Color color = paint.At(static_cast<float>(y) + 0.5f);
    for (int x = x0; x <= x1; ++x) {
      int hits = 0;
      for (int sy = 0; sy < samples_; ++sy) {
        const float py = static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) * step;
        for (int sx = 0; sx < samples_; ++sx) {
          if (inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) * step, py)) ++hits;
        }
      }
      if (hits > 0) Blend(x, y, color, static_cast<float>(hits) / total);
    }
  }
}

void SpriteCanvas::Blend(int x, int y, Color color, float coverage) {
  Color& dst = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
  const float sa = color.a * coverage;
  const float outA = sa + dst.a * (1.f - sa);
  if (outA <= 0.f) {
    dst = Color::clear();
    return;
  }
  // Straight-alpha "over": the colours mix by their effective weights.
  const float dw = dst.a * (1.f - sa);
  dst = {(color.r * sa + dst.r * dw) / outA, (color.g * sa + dst.g * dw) / outA, (color.b * sa + dst.b * dw) / outA, outA};
}

void SpriteCanvas::FillPolygon(const std::vector<Vector2>& points, const Paint& paint) {
  if (points.size() < 3) return;
  float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (const Vector2& p : points) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  Cover(minX, minY, maxX, maxY, paint, [&](float x, float y) { return InsidePolygon(points, x, y); });
}

void SpriteCanvas::FillCircle(Vector2 centre, float radius, const Paint& paint) {
  const float r2 = radius * radius;
  Cover(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius, paint, [&](float x, float y) {
    const float dx = x - centre.x, dy = y - centre.y;
    return dx * dx + dy * dy <= r2;
  });
}

void SpriteCanvas::FillRoundedRect(Rect rect, float radius, const Paint& paint) {
  const float r = std::clamp(radius, 0.f, std::min(rect.width, rect.height) / 2);
  const float left = rect.x, top = rect.y, right = rect.x + rect.width, bottom = rect.y + rect.height;
  Cover(left, top, right, bottom, paint, [&](float x, float y) {
    if (x < left || x > right || y < top || y > bottom) return false;
    // Distance from the inner rectangle the corners are rounded around.
    const float dx = std::max({left + r - x, 0.f, x - (right - r)});
    const float dy = std::max({top + r - y, 0.f, y - (bottom - r)});
    return dx * dx + dy * dy <= r * r;
  });
}

void SpriteCanvas::StrokePolygon(const std::vector<Vector2>& points, float width, const Paint& paint) {
  if (points.size() < 2 || width <= 0) return;
  const float half = width / 2;
  float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (const Vector2& p : points) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  Cover(minX - half, minY - half, maxX + half, maxY + half, paint, [&](float x, float y) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (DistanceToSegment({x, y}, points[i], points[(i + 1) % points.size()]) <= half) return true;
    }
    return false;
  });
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
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

SpritePtr SpriteCanvas::ToSprite(const std::string& name) const {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  CopyTo(*sprite);
  return sprite;
}

void SpriteCanvas::CopyTo(Sprite& sprite) const {
  sprite.width = width_;
  sprite.height = height_;
  sprite.pixels.resize(pixels_.size());
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    const Color& c = pixels_[i];
    sprite.pixels[i] = static_cast<std::uint32_t>(ToByte(c.r)) | static_cast<std::uint32_t>(ToByte(c.g)) << 8 |
                       static_cast<std::uint32_t>(ToByte(c.b)) << 16 | static_cast<std::uint32_t>(ToByte(c.a)) << 24;
  }
  ++sprite.version;
}

}  // namespace engine
