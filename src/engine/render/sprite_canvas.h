#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite.h"

#include <string>
#include <vector>

namespace engine {

/// How a shape is coloured: one colour, or a vertical gradient from `top` at y = `topY` to
/// `bottom` at y = `bottomY` (clamped outside that span).
struct Paint {
  Color top = Color::white();
  Color bottom = Color::white();
  float topY = 0.f;
  float bottomY = 0.f;

  Paint(Color solid) : top(solid), bottom(solid) {}  // NOLINT: a colour reads naturally as a paint
  [[nodiscard]] static Paint VerticalGradient(Color top, Color bottom, float topY, float bottomY);
  [[nodiscard]] Color At(float y) const;
};

/// A small raster for sprites drawn by code (board cells, buttons, icons). Pixel coordinates
/// with the origin at the top-left corner and y down, as the sprite's rows run; a pixel's
/// centre is at (x + 0.5, y + 0.5). Shapes are anti-aliased by supersampling each pixel
/// (`samples` × `samples` points) and composited over what is already there.
/// Shapes are kept as they are given and rasterised only when a pixel is asked for, so a
/// sprite made by `ToSprite` is painted the first time its pixels are needed.
class SpriteCanvas {
 public:
  SpriteCanvas(int width, int height, int samples = 4);

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }

  /// Every pixel to `color`, forgetting the shapes drawn so far.
  void Clear(Color color = Color::clear());
  /// Fills a simple polygon (even-odd rule), points in order, either winding.
  void FillPolygon(const std::vector<Vector2>& points, const Paint& paint);
  void FillCircle(Vector2 centre, float radius, const Paint& paint);
  void FillRoundedRect(Rect rect, float radius, const Paint& paint);
  /// A line of `width` pixels along the outline (closed back to the first point).
  void StrokePolygon(const std::vector<Vector2>& points, float width, const Paint& paint);

  /// Corners of a regular hexagon; pointy top when `pointyTop`, else flat top.
  [[nodiscard]] static std::vector<Vector2> Hexagon(Vector2 centre, float radius, bool pointyTop = true);

  /// The picture as straight RGBA colour.
  [[nodiscard]] Color GetPixel(int x, int y) const;
  /// A new sprite of the picture as it is now (no nine-slice borders; set them on the
  /// result), painted when its pixels are first needed, and at any size (`paintAtSize`)
  /// while no pixel of the canvas has been read.
  [[nodiscard]] SpritePtr ToSprite(const std::string& name) const;
  /// Paints the picture into an existing sprite now and bumps its version, so the renderer
  /// uploads it again.
  void CopyTo(Sprite& sprite) const;
  /// The shapes drawn since the pixels were last read, painted anew at `width` × `height`
  /// pixels (0xAABBGGRR, as `Sprite::pixels`): each stretched to that size and anti-aliased
  /// there, so a picture shown smaller than it was drawn never needs its full-size pixels.
  [[nodiscard]] std::vector<std::uint32_t> PaintAt(int width, int height) const;

 private:
  struct Shape {
    enum class Kind { Polygon, Circle, RoundedRect, Stroke } kind;
    std::vector<Vector2> points;
    Vector2 centre;
    float size = 0.f;  // the circle's radius, the corners' radius or the stroke's width
    Rect rect;
    Paint paint;
  };

  void Rasterise() const;
  // Converts the picture, painted a strip of rows at a time, into `out` (width × height).
  void PaintInto(std::vector<std::uint32_t>& out) const;
  // Draws every pending shape clipped to rows [top, end) into `target`, which holds just those rows.
  void DrawRows(int top, int end, Color* target) const;
  void Draw(const Shape& shape) const;
  template <class RowSpans>
  void Cover(float minX, float minY, float maxX, float maxY, const Paint& paint, RowSpans rowSpans) const;
  void Blend(int x, int y, Color color, float coverage) const;

  int width_;
  int height_;
  int samples_;
  Color background_ = Color::clear();
  // Shapes not rasterised yet, in drawing order; `pixels_` stays empty until a pixel is needed.
  mutable std::vector<Shape> pending_;
  mutable std::vector<Color> pixels_;
  // Where `DrawRows` is drawing, and its scratch per-pixel sample counts.
  mutable int rowsTop_ = 0;
  mutable int rowsEnd_ = 0;
  mutable Color* target_ = nullptr;
  mutable std::vector<int> hits_;
};

}  // namespace engine
