/*
 * Draws the stretchable panel and button, a disc and a set of white icons, each on its own canvas.
 * Distances are combined before filling: min unites shapes, max intersects them, max with a
 * negated distance cuts a hole, and abs(d) - w leaves an outline. Panel and Button also pass
 * through Sliced, which sets the borders that keep corners unstretched. The borders are set apart
 * from the pixels, so they are present even when the canvas makes only sizes.
 */
#include "app/assets/ui_sprites.h"

#include <cmath>
#include <numbers>

#include "app/assets/shape_canvas.h"

namespace app {

using engine::Color;
using engine::Vector2;

namespace {

constexpr int kIcon = 96;
constexpr float kStroke = 4.5f;  // half width of icon strokes

Vector2 Polar(Vector2 centre, float radius, float degrees) {
  const float rad = degrees * std::numbers::pi_v<float> / 180.f;
  return centre + Vector2{std::cos(rad) * radius, -std::sin(rad) * radius};
}

// Changes the given sprite itself and returns the same pointer.
engine::SpritePtr Sliced(engine::SpritePtr sprite, float border) {
  sprite->borderLeft = sprite->borderRight = sprite->borderTop = sprite->borderBottom = border;
  return sprite;
}

}  // namespace

engine::SpritePtr UiSprites::Panel(const std::string& name) {
  ShapeCanvas canvas(96, 96);
  // A half size of 47 leaves 1 px around the shape for its soft edge. The corners end 33 px in,
  // inside the 40 px border, so stretching acts on straight edges.
  canvas.FillSolid([](Vector2 p) { return sdf::RoundedRect(p, {48.f, 48.f}, {47.f, 47.f}, 32.f); }, Color::white());
  return Sliced(canvas.ToSprite(name), 40.f);
}

engine::SpritePtr UiSprites::Button(const std::string& name) {
  ShapeCanvas canvas(128, 112);
  const Vector2 centre{64.f, 56.f};
  // The lip: the same pill 8 px lower, darker, so the face seems to stand on it.
  canvas.FillSolid(
      [&](Vector2 p) {
        // The lip spans y 9 to 111 and the face 1 to 103, so 8 px of lip show below. The lip must
        // be painted first, because the face covers the rest.
        return sdf::RoundedRect(p, centre + Vector2{0.f, 4.f}, {63.f, 51.f}, 40.f);
      },
      Color{0.72f, 0.72f, 0.74f, 1.f});
  canvas.Fill(
      [&](Vector2 p) {
        return sdf::RoundedRect(p, centre - Vector2{0.f, 4.f}, {63.f, 51.f}, 40.f);
      },
      [](Vector2 p, float d) {
        // Fades from white at the face's top, y 1, to 0.92 at its bottom, y 103.
        float v = engine::Lerp(1.f, 0.92f, std::clamp((p.y - 1.f) / 102.f, 0.f, 1.f));
        // Uses the depth inside the shape to keep a 2 px rim at full white along the upper edge.
        if (-d < 2.f && p.y < 40.f) v = 1.f;
        return Color{v, v, v, 1.f};
      });
  return Sliced(canvas.ToSprite(name), 48.f);
}

engine::SpritePtr UiSprites::Circle(const std::string& name) {
  ShapeCanvas canvas(128, 128);
  canvas.FillSolid([](Vector2 p) { return sdf::Circle(p, {64.f, 64.f}, 63.f); }, Color::white());
  return canvas.ToSprite(name);
}

engine::SpritePtr UiSprites::TrashIcon(const std::string& name) {
  ShapeCanvas canvas(kIcon, kIcon);
  canvas.FillSolid(
      [](Vector2 p) {
        const float lid = sdf::Segment(p, {18.f, 26.f}, {78.f, 26.f}, kStroke);
        const float handle = std::abs(sdf::RoundedRect(p, {48.f, 19.f}, {10.f, 6.f}, 4.f)) - kStroke + 1.f;
        // Cuts the handle's outline off below y 24, inside the lid's stroke, leaving an arch that
        // stands on the lid.
        const float handleCut = std::max(handle, p.y - 24.f);
        // The bin narrows towards the bottom.
        const std::vector<Vector2> body{{25.f, 34.f}, {71.f, 34.f}, {66.f, 82.f}, {30.f, 82.f}};
        const float outline = std::abs(sdf::Polygon(p, body) + 2.f) - kStroke + 1.f;
        float slats = 1e9f;
        // The outer slats lean 0.9 px towards the middle at the bottom, following the narrowing
        // bin.
        for (float x : {39.f, 48.f, 57.f})
          slats = std::min(slats, sdf::Segment(p, {x, 45.f}, {x - (x - 48.f) * 0.1f, 71.f}, 2.5f));
        return std::min({lid, handleCut, outline, slats});
      },
      Color::white());
  return canvas.ToSprite(name);
}

engine::SpritePtr UiSprites::UndoIcon(const std::string& name) {
  ShapeCanvas canvas(kIcon, kIcon);
  const Vector2 centre{52.f, 52.f};
  const float radius = 26.f;
  // An arc sweeping from the bottom round the right to the upper left, ending in an
  // arrowhead that points back along the sweep.
  const float endDeg = 150.f;
  const Vector2 tip = Polar(centre, radius, endDeg);
  const float rad = endDeg * std::numbers::pi_v<float> / 180.f;
  const Vector2 along{-std::sin(rad), -std::cos(rad)};  // counter-clockwise tangent on screen
  const Vector2 across{-along.y, along.x};
  // The point lies 16 px ahead of the arc's end and the 28 px wide base 2 px behind it.
  const std::vector<Vector2> head{tip + along * 16.f, tip + across * 14.f - along * 2.f,
                                  tip - across * 14.f - along * 2.f};
  canvas.FillSolid(
      [&](Vector2 p) {
        // The arc stops 8 degrees, about 3.6 px, early, so its round cap is hidden in the
        // arrowhead.
        return std::min(sdf::Arc(p, centre, radius, kStroke, -110.f, endDeg - 8.f), sdf::Polygon(p, head));
      },
      Color::white());
  return canvas.ToSprite(name);
}

engine::SpritePtr UiSprites::GearIcon(const std::string& name) {
  ShapeCanvas canvas(kIcon, kIcon);
  const Vector2 centre{48.f, 48.f};
  canvas.FillSolid(
      [&](Vector2 p) {
        const Vector2 q = p - centre;
        const float angle = std::atan2(q.y, q.x);
        // Eight teeth: the rim's radius steps up over part of each eighth of the turn.
        const float wave = std::cos(angle * 8.f);
        // The clamp flattens the cosine into teeth: the rim is 38 where wave is above about 0.32,
        // 30 below about -0.14, and slopes between.
        const float rim = 30.f + 8.f * std::clamp(wave * 2.2f + 0.3f, 0.f, 1.f);
        // A radial gap overstates the distance beside the sloping flanks of the teeth. Scaling by
        // 0.8 tempers that and spreads the soft edge over 1.25 px.
        const float outer = (q.Length() - rim) * 0.8f;
        const float hole = 13.f - q.Length();
        return std::max(outer, hole);
      },
      Color::white());
  return canvas.ToSprite(name);
}

engine::SpritePtr UiSprites::CrownIcon(const std::string& name) {
  ShapeCanvas canvas(kIcon, kIcon);
  const std::vector<Vector2> crown{{14.f, 30.f}, {32.f, 50.f}, {48.f, 22.f}, {64.f, 50.f},
                                   {82.f, 30.f}, {76.f, 70.f}, {20.f, 70.f}};
  canvas.FillSolid(
      [&](Vector2 p) {
        // The band starts at y 73 and the grown crown ends at 71, so a 2 px gap separates them.
        const float band = sdf::RoundedRect(p, {48.f, 77.f}, {28.f, 4.f}, 3.f);
        const float jewels = std::min(
            {sdf::Circle(p, {14.f, 28.f}, 6.f), sdf::Circle(p, {48.f, 19.f}, 6.f), sdf::Circle(p, {82.f, 28.f}, 6.f)});
        return std::min({sdf::Polygon(p, crown) - 1.f, band, jewels});
      },
      Color::white());
  return canvas.ToSprite(name);
}

engine::SpritePtr UiSprites::HomeIcon(const std::string& name) {
  ShapeCanvas canvas(kIcon, kIcon);
  const std::vector<Vector2> roof{{48.f, 14.f}, {86.f, 48.f}, {10.f, 48.f}};
  canvas.FillSolid(
      [&](Vector2 p) {
        // The walls begin at y 40, 8 px above the roof's base, so their rounded upper corners are
        // hidden in the roof.
        const float house = std::min(sdf::Polygon(p, roof), sdf::RoundedRect(p, {48.f, 62.f}, {26.f, 22.f}, 4.f));
        // Reaches y 85, 1 px below the walls, so the doorway is open at the bottom.
        const float door = sdf::RoundedRect(p, {48.f, 72.f}, {8.f, 13.f}, 3.f);
        return std::max(house, -door);
      },
      Color::white());
  return canvas.ToSprite(name);
}

engine::SpritePtr UiSprites::RestartIcon(const std::string& name) {
  ShapeCanvas canvas(kIcon, kIcon);
  const Vector2 centre{48.f, 50.f};
  const float radius = 27.f;
  const float endDeg = 70.f;
  const Vector2 tip = Polar(centre, radius, endDeg);
  const float rad = endDeg * std::numbers::pi_v<float> / 180.f;
  const Vector2 along{std::sin(rad), std::cos(rad)};  // clockwise tangent on screen
  const Vector2 across{-along.y, along.x};
  const std::vector<Vector2> head{tip + along * 16.f, tip + across * 14.f - along * 2.f,
                                  tip - across * 14.f - along * 2.f};
  canvas.FillSolid(
      [&](Vector2 p) {
        // Runs from 78 to 390 degrees, the long way round, leaving a 48 degree gap that the
        // arrowhead at 70 points into. Arc accepts an end beyond 360, so the sweep can pass 0
        // degrees.
        return std::min(sdf::Arc(p, centre, radius, kStroke, endDeg + 8.f, endDeg + 320.f), sdf::Polygon(p, head));
      },
      Color::white());
  return canvas.ToSprite(name);
}

}  // namespace app
