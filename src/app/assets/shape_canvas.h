#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace app {

/// Signed distances in pixels (negative inside) of the shapes our sprites are made of.
namespace sdf {
/// A pointy-top regular hexagon of circumradius `radius`, corners rounded by `rounding`.
[[nodiscard]] float Hexagon(engine::Vector2 p, engine::Vector2 centre, float radius, float rounding = 0.f);
/// A flat-top regular hexagon (corners left and right).
[[nodiscard]] float FlatHexagon(engine::Vector2 p, engine::Vector2 centre, float radius, float rounding = 0.f);
[[nodiscard]] float Circle(engine::Vector2 p, engine::Vector2 centre, float radius);
/// A rectangle given by its centre and half size, corners rounded by `rounding`.
[[nodiscard]] float RoundedRect(engine::Vector2 p, engine::Vector2 centre, engine::Vector2 halfSize, float rounding);
/// A stroke of half width `halfWidth` from a to b, with round caps.
[[nodiscard]] float Segment(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b, float halfWidth);
/// A simple polygon (points in order, either winding), exact inside and out.
[[nodiscard]] float Polygon(engine::Vector2 p, const std::vector<engine::Vector2>& points);
/// A ring (circle outline) of half width `halfWidth`, kept only between two angles in
/// degrees (0 = right, counter-clockwise on screen, i.e. towards smaller y).
[[nodiscard]] float Arc(engine::Vector2 p, engine::Vector2 centre, float radius, float halfWidth, float fromDeg,
                        float toDeg);
}  // namespace sdf

/// A small float RGBA raster for the sprites we draw ourselves. Pixel coordinates with the
/// origin top left, y down; a pixel's centre is (x + 0.5, y + 0.5). Shapes are given as
/// signed distance functions, which makes their edges anti-aliased exactly (coverage =
/// 0.5 − distance, clamped) and gives each pixel its depth inside the shape for bevels.
class ShapeCanvas {
 public:
  /// While one is alive, canvases made on its thread paint nothing and hold no pixels:
  /// their sprites come out with only a size and borders, for a sprite to be painted later.
  class SizesOnly {
   public:
    SizesOnly() : outer_(sizesOnly_) { sizesOnly_ = true; }
    ~SizesOnly() { sizesOnly_ = outer_; }
    SizesOnly(const SizesOnly&) = delete;
    SizesOnly& operator=(const SizesOnly&) = delete;

   private:
    bool outer_;
  };

  ShapeCanvas(int width, int height);
  /// Rows `firstRow` to `firstRow + rows` of a width × height picture: shapes are given in
  /// the whole picture's coordinates, and only these rows are painted and held.
  ShapeCanvas(int width, int height, int firstRow, int rows);

  /// A picture painted a band of rows at a time, `paint(canvas)` once a band with the same
  /// shapes: every pixel comes out as one canvas of the whole would paint it, while only a
  /// band of float pixels is held besides the sprite's own bytes.
  template <class Paint>
  [[nodiscard]] static engine::SpritePtr PaintInBands(const std::string& name, int width, int height, Paint paint) {
    engine::SpritePtr sprite = EmptySprite(name, width, height);
    for (int top = 0; !sizesOnly_ && top < height; top += kBandRows) {
      ShapeCanvas band(width, height, top, std::min(kBandRows, height - top));
      paint(band);
      band.WriteBytes(sprite->pixels().data() + static_cast<std::size_t>(top) * static_cast<std::size_t>(width));
    }
    return sprite;
  }

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }

  /// Composites `shade(p, distance)` over the picture, weighted by the shape's coverage of
  /// each pixel; `distance(p)` is the shape's signed distance at the pixel centre p.
  template <class Distance, class Shade>
  void Fill(Distance distance, Shade shade) {
    if (sizesOnly_) return;
    for (int y = firstRow_; y < firstRow_ + rows_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const engine::Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        const float d = distance(p);
        const float coverage = std::clamp(0.5f - d, 0.f, 1.f);
        if (coverage <= 0.f) continue;
        Blend(x, y, shade(p, d), coverage);
      }
    }
  }
  /// The same with one colour.
  template <class Distance>
  void FillSolid(Distance distance, engine::Color color) {
    Fill(distance, [color](engine::Vector2, float) { return color; });
  }

  /// Over-composites a colour at one pixel with the given coverage.
  void Blend(int x, int y, engine::Color color, float coverage);
  [[nodiscard]] engine::Color At(int x, int y) const {
    return pixels_[static_cast<std::size_t>((y - firstRow_) * width_ + x)];
  }

  /// The picture as a sprite (straight alpha, 8 bits a channel).
  [[nodiscard]] engine::SpritePtr ToSprite(const std::string& name) const;

 private:
  // Rows a band holds: 360 pixels wide, a few hundred kilobytes of floats.
  static constexpr int kBandRows = 32;
  static thread_local bool sizesOnly_;

  // A sprite of that size with its pixels cleared (none while only sizes are made).
  static engine::SpritePtr EmptySprite(const std::string& name, int width, int height);
  // The rows held as straight 8-bit RGBA, written from `out` on.
  void WriteBytes(std::uint32_t* out) const;

  int width_;
  int height_;
  int firstRow_;
  int rows_;
  std::vector<engine::Color> pixels_;
};

/// Colour helpers for shading.
[[nodiscard]] engine::Color Mix(engine::Color a, engine::Color b, float t);
/// Scales the colour's brightness, keeping alpha.
[[nodiscard]] engine::Color Shade(engine::Color c, float factor);
[[nodiscard]] engine::Color WithAlpha(engine::Color c, float alpha);

}  // namespace app
