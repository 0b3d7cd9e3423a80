/*
 * Draws small sprites from signed distances: a lambda gives each canvas point its distance to a
 * shape, negative inside, and the canvas filled from it becomes a named sprite. Coordinates are
 * canvas pixels with y growing downwards. Rim and glyph of a colour mark share one distance
 * function, so their outlines stay matched. Each call draws afresh; nothing is kept here.
 */
#include "app/assets/play_sprites.h"

#include <cmath>
#include <vector>

#include "app/assets/shape_canvas.h"

namespace app {
namespace {
using engine::Color;
using engine::Vector2;
constexpr int kMarkSize = 64;
constexpr Vector2 kMid{32.f, 32.f};

std::vector<Vector2> Star(float outer, float inner) {
  std::vector<Vector2> points;
  for (int i = 0; i < 10; ++i) {
    // Steps of 36 degrees from straight up, outer and inner radius by turns; the sine is negated
    // because y grows downwards. An outer radius of 23 puts the first point at (32, 9).
    const float angle = 3.14159265f * (0.5f + static_cast<float>(i) / 5.f);
    const float r = i % 2 == 0 ? outer : inner;
    points.push_back(kMid + Vector2{std::cos(angle) * r, -std::sin(angle) * r});
  }
  return points;
}

float MarkDistance(int index, Vector2 p) {
  switch (index) {
    case 0: return sdf::Circle(p, kMid, 18.f);
    case 1: return sdf::Polygon(p, {{32.f, 10.f}, {53.f, 49.f}, {11.f, 49.f}});
    case 2: return sdf::RoundedRect(p, kMid, {16.f, 16.f}, 3.f);
    case 3: return sdf::Polygon(p, {{32.f, 8.f}, {54.f, 32.f}, {32.f, 56.f}, {10.f, 32.f}});
    case 4: return sdf::Polygon(p, Star(23.f, 10.f));
    case 5:
      return std::min(sdf::Segment(p, {16.f, 16.f}, {48.f, 48.f}, 6.f),
                      sdf::Segment(p, {48.f, 16.f}, {16.f, 48.f}, 6.f));
    // Index 6, and any index without a case above, gets the bar.
    default: return sdf::RoundedRect(p, kMid, {22.f, 7.f}, 3.f);
  }
}
}  // namespace

std::string PlaySprites::MarkName(int index) { return "Mark/" + std::to_string(index); }

engine::SpritePtr PlaySprites::Mark(int index) {
  ShapeCanvas canvas(kMarkSize, kMarkSize);
  // A dark rim under the white glyph keeps it legible on light and dark cells alike.
  canvas.FillSolid([index](Vector2 p) { return MarkDistance(index, p) - 3.f; }, Color{0.f, 0.f, 0.f, 0.55f});
  canvas.FillSolid([index](Vector2 p) { return MarkDistance(index, p); }, Color::white());
  return canvas.ToSprite(MarkName(index));
}

engine::SpritePtr PlaySprites::StatsIcon(const std::string& name) {
  ShapeCanvas canvas(96, 96);
  const float heights[3] = {26.f, 44.f, 62.f};
  for (int i = 0; i < 3; ++i) {
    const float x = 24.f + 24.f * static_cast<float>(i);
    const float h = heights[i];
    // Centred half a height above y = 80, so the bars share that baseline: heights 26, 44 and 62
    // put the tops at 54, 36 and 18.
    canvas.FillSolid(
        [x, h](Vector2 p) {
          return sdf::RoundedRect(p, {x, 80.f - h / 2.f}, {8.f, h / 2.f}, 3.f);
        },
        Color::white());
  }
  return canvas.ToSprite(name);
}

engine::SpritePtr PlaySprites::Arrows(const std::string& name) {
  ShapeCanvas canvas(256, 64);
  // Left, up, right, down: a head and a short shaft each, 64 px apart.
  const Vector2 directions[4] = {{-1.f, 0.f}, {0.f, -1.f}, {1.f, 0.f}, {0.f, 1.f}};
  for (int i = 0; i < 4; ++i) {
    const Vector2 c{32.f + 64.f * static_cast<float>(i), 32.f};
    const Vector2 d = directions[i];
    const Vector2 side{-d.y, d.x};
    const Vector2 tip = c + d * 22.f;
    const Vector2 back = c + d * 2.f;
    canvas.FillSolid(
        [tip, back, side](Vector2 p) {
          return sdf::Polygon(p, {tip, back + side * 16.f, back - side * 16.f});
        },
        Color::white());
    // The shaft ends 4 px past the centre and the head starts at 2, so they overlap without a gap.
    canvas.FillSolid([c, d](Vector2 p) { return sdf::Segment(p, c - d * 20.f, c + d * 4.f, 5.f); }, Color::white());
  }
  return canvas.ToSprite(name);
}

engine::SpritePtr PlaySprites::FocusRing(const std::string& name) {
  ShapeCanvas canvas(96, 96);
  canvas.FillSolid(
      [](Vector2 p) {
        const float outer = sdf::RoundedRect(p, {48.f, 48.f}, {47.f, 47.f}, 32.f);
        // Keeps a band 7 px deep: depth 3 gives max(-3, -4) = -3, drawn; depth 10 gives max(-10,
        // 3) = 3, left empty.
        return std::max(outer, -(outer + 7.f));
      },
      Color::white());
  engine::SpritePtr sprite = canvas.ToSprite(name);
  // The rounded corners end 1 + 32 = 33 px in, so a 40 px border holds them whole.
  sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = 40.f;
  return sprite;
}

}  // namespace app
