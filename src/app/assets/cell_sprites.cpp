#include "app/assets/cell_sprites.h"

#include "app/assets/shape_canvas.h"

namespace app {

using engine::Color;
using engine::Vector2;

namespace {

constexpr Vector2 kCentre{CellSprites::kWidth / 2.f, CellSprites::kHeight / 2.f};
constexpr float kRounding = 8.f;
// Light comes from the upper left (screen y runs down).
constexpr Vector2 kLight{-0.4472136f, -0.8944272f};

float SmoothStep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
  return t * t * (3.f - 2.f * t);
}

// Outward unit normal of a distance field, by central differences.
template <class Distance>
Vector2 Normal(Distance distance, Vector2 p) {
  const float h = 0.5f;
  const Vector2 g{distance({p.x + h, p.y}) - distance({p.x - h, p.y}),
                  distance({p.x, p.y + h}) - distance({p.x, p.y - h})};
  const float len = g.Length();
  return len > 1e-6f ? g / len : Vector2{0.f, 0.f};
}

float Facing(Vector2 normal) { return normal.x * kLight.x + normal.y * kLight.y; }

float CellDistance(Vector2 p, float inset = 0.f) {
  return sdf::Hexagon(p, kCentre, CellSprites::kRadius - inset, kRounding);
}

void DrawContactShadow(ShapeCanvas& canvas, float strength) {
  // Small enough to stay inside the sprite's margin.
  const Vector2 offset{0.f, 2.f};
  canvas.Fill([&](Vector2 p) { return CellDistance(p - offset) - 3.f; },
              [&](Vector2 p, float d) {
                const float falloff = 1.f - SmoothStep(-6.f, 3.5f, CellDistance(p - offset));
                return Color{0.f, 0.f, 0.f, strength * falloff};
              });
}

// A raised face: a vertical gradient, a bevel lit on the upper-left edges and shaded on the
// lower-right ones, a dark hairline at the very edge so the shape holds on light boards.
void DrawRaisedFace(ShapeCanvas& canvas, Color base, float inset) {
  const float top = kCentre.y - CellSprites::kRadius, bottom = kCentre.y + CellSprites::kRadius;
  const Color topColour = Mix(base, Color::white(), 0.16f);
  const Color bottomColour = Shade(base, 0.80f);
  const float bevel = 10.f;
  auto distance = [inset](Vector2 p) { return CellDistance(p, inset); };
  canvas.Fill(distance, [&](Vector2 p, float d) {
    const float depth = -d;
    Color c = Mix(topColour, bottomColour, SmoothStep(top, bottom, p.y));
    if (depth < bevel) {
      const float t = 1.f - SmoothStep(0.f, bevel, depth);
      const float facing = Facing(Normal(distance, p));
      c = facing > 0.f ? Mix(c, Color::white(), 0.50f * facing * t) : Mix(c, Shade(base, 0.50f), -0.65f * facing * t);
    }
    if (depth < 1.5f) c = Mix(c, Shade(base, 0.55f), 0.6f * (1.f - depth / 1.5f));
    return c;
  });
  // Gloss: a soft band over the upper face.
  canvas.Fill([&](Vector2 p) { return std::max(CellDistance(p, inset + bevel), p.y - kCentre.y + 4.f); },
              [&](Vector2 p, float) {
                const float fade = 1.f - SmoothStep(top + 12.f, kCentre.y, p.y);
                return Color{1.f, 1.f, 1.f, 0.16f * fade};
              });
}

}  // namespace

engine::SpritePtr CellSprites::Piece(const std::string& name, Color base) {
  ShapeCanvas canvas(kWidth, kHeight);
  DrawContactShadow(canvas, 0.30f);
  DrawRaisedFace(canvas, base, 0.f);
  return canvas.ToSprite(name);
}

engine::SpritePtr CellSprites::Empty(const std::string& name) {
  ShapeCanvas canvas(kWidth, kHeight);
  const float rim = 8.f;
  canvas.Fill([](Vector2 p) { return CellDistance(p); },
              [&](Vector2 p, float d) {
                const float depth = -d;
                float v = 0.94f;
                if (depth < rim) {
                  // Sunk in: the edge nearest the light is in shadow, the far edge catches it.
                  const float t = 1.f - SmoothStep(0.f, rim, depth);
                  const float facing = Facing(Normal([](Vector2 q) { return CellDistance(q); }, p));
                  v += facing > 0.f ? -0.22f * facing * t : 0.06f * -facing * t;
                }
                return Color{v, v, v, 1.f};
              });
  return canvas.ToSprite(name);
}

engine::SpritePtr CellSprites::Bomb(const std::string& name) {
  ShapeCanvas canvas(kWidth, kHeight);
  DrawContactShadow(canvas, 0.30f);
  DrawRaisedFace(canvas, Color::FromBytes(74, 80, 102), 0.f);
  const Vector2 body = kCentre + Vector2{0.f, 5.f};
  const float radius = 31.f;
  // Fuse and spark first, so the body overlaps the fuse's root.
  const Vector2 fuseRoot = body + Vector2{18.f, -22.f};
  const Vector2 fuseTip = body + Vector2{30.f, -36.f};
  canvas.FillSolid([&](Vector2 p) { return sdf::Segment(p, fuseRoot, fuseTip, 3.f); }, Color::FromBytes(196, 170, 130));
  canvas.Fill([&](Vector2 p) { return sdf::Circle(p, fuseTip, 9.f); },
              [&](Vector2 p, float d) {
                const float t = SmoothStep(-9.f, 0.f, d);
                return Color{1.f, engine::Lerp(0.95f, 0.55f, t), engine::Lerp(0.6f, 0.1f, t), 1.f - 0.6f * t};
              });
  canvas.Fill([&](Vector2 p) { return sdf::Circle(p, body, radius); },
              [&](Vector2 p, float d) {
                const Vector2 spot = body + Vector2{-11.f, -12.f};
                const float light = 1.f - SmoothStep(0.f, radius * 1.3f, (p - spot).Length());
                const float v = 0.07f + 0.26f * light * light;
                Color c{v, v, v * 1.1f, 1.f};
                if (-d < 1.5f) c = Mix(c, Color::black(), 0.5f);
                return c;
              });
  return canvas.ToSprite(name);
}

engine::SpritePtr CellSprites::Spark(const std::string& name) {
  ShapeCanvas canvas(32, 32);
  canvas.Fill(
      [](Vector2 p) {
        return sdf::Circle(p, {16.f, 16.f}, 15.f);
      },
      [](Vector2 p, float d) {
        const float t = std::clamp(-d / 15.f, 0.f, 1.f);
        return Color{1.f, 1.f, 1.f, t * t * (0.4f + 0.6f * t) + 0.15f * t};
      });
  return canvas.ToSprite(name);
}

engine::SpritePtr CellSprites::BoardPlate(const std::string& name) {
  // Shown at kPlateScale times this size; a flat plate loses nothing to the scaling.
  const int width = 360, height = 316;
  const Vector2 centre{width / 2.f, height / 2.f};
  const float radius = 172.f, rounding = 18.f;
  auto plate = [&](Vector2 p) { return sdf::FlatHexagon(p, centre, radius, rounding); };
  const Vector2 drop{0.f, 2.f};
  // In bands: a whole float canvas of it (1.8 MB) would be the largest thing alive the moment
  // the game screen first opens, which is when the plate is painted.
  return ShapeCanvas::PaintInBands(name, width, height, [&](ShapeCanvas& canvas) {
    canvas.Fill([&](Vector2 p) { return plate(p - drop) - 3.f; },
                [&](Vector2 p, float d) {
                  const float falloff = 1.f - SmoothStep(-3.f, 3.f, d + 3.f);
                  return Color{0.f, 0.f, 0.f, 0.18f * falloff};
                });
    canvas.Fill(plate, [&](Vector2 p, float d) {
      float v = engine::Lerp(1.f, 0.95f, std::clamp((p.y - (centre.y - radius)) / (2.f * radius), 0.f, 1.f));
      if (-d < 2.f) v = std::min(1.f, v + 0.04f);
      return Color{v, v, v, 1.f};
    });
  });
}

}  // namespace app
