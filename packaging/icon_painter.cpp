/*
 * Paints seven bevelled hexagonal cells on a dark plate and returns the picture as raw bytes. Each
 * shape is a signed distance, negative inside, paired with a function that picks the colour at a
 * point. The plate goes down first and the cells after it, because later fills cover earlier ones.
 * Measures are grid units times one scale, so the proportions hold at every size.
 */
#include "icon_painter.h"

#include <cmath>
#include <cstring>

#include "app/assets/shape_canvas.h"
#include "app/scene/theme_palette.h"

namespace packaging {
namespace {

using engine::Color;
using engine::Vector2;

// Laid out on a 256-pixel grid, scaled to the asked size.
constexpr float kGrid = 256.f;
constexpr float kPlateRadius = 124.f;
constexpr float kCellRadius = 33.f;
constexpr float kCellGap = 5.f;
// Light from the upper left, screen y down.
constexpr Vector2 kLight{-0.4472136f, -0.8944272f};

// Eases from 0 at edge0 to 1 at edge1 and stays clamped outside; a quarter of the way gives about
// 0.16. The edges must differ, since their difference is the divisor.
float SmoothStep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
  return t * t * (3.f - 2.f * t);
}

// Cosine between the shape's outward normal and the light: 1 on an edge facing it, -1 on one
// turned away, 0 where the distance has no slope. The normal comes from differences across one
// pixel.
template <class Distance>
float Facing(Distance distance, Vector2 p) {
  const float h = 0.5f;
  const Vector2 g{distance({p.x + h, p.y}) - distance({p.x - h, p.y}),
                  distance({p.x, p.y + h}) - distance({p.x, p.y - h})};
  const float len = g.Length();
  return len > 1e-6f ? (g.x * kLight.x + g.y * kLight.y) / len : 0.f;
}

void PaintPlate(app::ShapeCanvas& canvas, float scale) {
  const Vector2 centre{canvas.width() / 2.f, canvas.height() / 2.f};
  const float radius = kPlateRadius * scale;
  const float rounding = 18.f * scale;
  auto plate = [&](Vector2 p) { return app::sdf::FlatHexagon(p, centre, radius, rounding); };
  const Vector2 drop{0.f, 3.f * scale};
  // The shadow shape is grown by 2 units, just where its alpha reaches zero, so it fades out with
  // no hard edge.
  canvas.Fill([&](Vector2 p) { return plate(p - drop) - 2.f * scale; },
              [&](Vector2 p, float) {
                return Color{0.f, 0.f, 0.f, 0.45f * (1.f - SmoothStep(-4.f * scale, 2.f * scale, plate(p - drop)))};
              });
  const app::ThemePalette& dark = app::ThemePalette::Dark();
  const Color top = app::Mix(dark.boardPlate, dark.emptyCell, 0.55f);
  const Color bottom = dark.background;
  canvas.Fill(plate, [&](Vector2 p, float d) {
    Color c = app::Mix(top, bottom, SmoothStep(centre.y - radius, centre.y + radius, p.y));
    const float rim = 5.f * scale;
    // Only edges facing the light are brightened, by half at the very edge and by a quarter at 2.5
    // units deep.
    if (-d < rim)
      c = app::Mix(c, app::Mix(dark.emptyCell, Color::white(), 0.2f),
                   0.5f * (1.f - -d / rim) * std::max(0.f, Facing(plate, p)));
    return c;
  });
}

void PaintCell(app::ShapeCanvas& canvas, Vector2 centre, float radius, Color base, float scale) {
  auto cell = [&](Vector2 p) { return app::sdf::Hexagon(p, centre, radius, 5.f * scale); };
  const Vector2 drop{0.f, 2.f * scale};
  canvas.Fill([&](Vector2 p) { return cell(p - drop) - 1.5f * scale; },
              [&](Vector2 p, float) {
                return Color{0.f, 0.f, 0.f, 0.35f * (1.f - SmoothStep(-3.f * scale, 1.5f * scale, cell(p - drop)))};
              });
  const Color topColour = app::Mix(base, Color::white(), 0.18f);
  const Color bottomColour = app::Shade(base, 0.78f);
  const float bevel = 6.f * scale;
  canvas.Fill(cell, [&](Vector2 p, float d) {
    Color c = app::Mix(topColour, bottomColour, SmoothStep(centre.y - radius, centre.y + radius, p.y));
    const float depth = -d;
    if (depth < bevel) {
      const float t = 1.f - SmoothStep(0.f, bevel, depth);
      const float facing = Facing(cell, p);
      // On the shaded side facing is negative, so the minus sign makes the mix weight positive.
      c = facing > 0.f ? app::Mix(c, Color::white(), 0.5f * facing * t)
                       : app::Mix(c, app::Shade(base, 0.5f), -0.6f * facing * t);
    }
    return c;
  });
  // The larger of two distances is their intersection: the face inside the bevel, cut off 2 units
  // above the middle.
  canvas.Fill([&](Vector2 p) { return std::max(cell(p) + bevel, p.y - centre.y + 2.f * scale); },
              [&](Vector2 p, float) {
                return Color{1.f, 1.f, 1.f, 0.2f * (1.f - SmoothStep(centre.y - radius, centre.y, p.y))};
              });
}

}  // namespace

std::vector<std::uint8_t> PaintIcon(int size) {
  app::ShapeCanvas canvas(size, size);
  const float scale = static_cast<float>(size) / kGrid;
  PaintPlate(canvas, scale);
  // A flower of seven cells: the centre and its six neighbours, pointy-top as on the board.
  const Vector2 centre{size / 2.f, size / 2.f};
  const float radius = kCellRadius * scale;
  // Pointy-top neighbours are sqrt(3) radii apart when they touch; with the gap that is about 62.2
  // units.
  const float step = (std::sqrt(3.f) * kCellRadius + kCellGap) * scale;
  const auto& colours = app::PieceColours();
  // Neighbours clockwise from the right (yellow, green, red, purple, orange, brown): warm and
  // cool alternate round the blue centre.
  const int order[6] = {4, 1, 0, 3, 5, 6};
  for (int i = 0; i < 6; ++i) {
    const float angle = static_cast<float>(i) * 3.14159265f / 3.f;
    const Vector2 at{centre.x + step * std::cos(angle), centre.y + step * std::sin(angle)};
    PaintCell(canvas, at, radius, colours[static_cast<std::size_t>(order[i])].base, scale);
  }
  PaintCell(canvas, centre, radius, colours[2].base, scale);

  const engine::SpritePtr sprite = canvas.ToSprite("TessaroIcon");
  // Four bytes for each pixel; the copy below relies on the sprite storing its pixels that way.
  std::vector<std::uint8_t> rgba(sprite->pixels().size() * 4);
  std::memcpy(rgba.data(), sprite->pixels().data(), rgba.size());
  return rgba;
}

}  // namespace packaging
