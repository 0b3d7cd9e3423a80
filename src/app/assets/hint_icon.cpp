/*
 * Builds the bulb from signed distances, one per part, joined in a single function that the canvas
 * fills before it becomes a sprite.
 */
#include "app/assets/hint_icon.h"

#include <algorithm>
#include <cmath>

#include "app/assets/shape_canvas.h"

namespace app {

engine::SpritePtr HintIcon(const std::string& name) {
  constexpr int kIcon = 96;
  constexpr float kStroke = 4.5f;
  ShapeCanvas canvas(kIcon, kIcon);
  const engine::Vector2 centre{48.f, 38.f};
  canvas.FillSolid(
      [&](engine::Vector2 p) {
        // The glass: a ring open at the bottom, where the neck begins.
        const float ring = std::abs(sdf::Circle(p, centre, 22.f)) - kStroke;
        // The larger distance keeps only the ring above y = 56; uncut, its outer edge would reach
        // 38 + 22 + 4.5 = 64.5 and run through the neck.
        const float glass = std::max(ring, p.y - 56.f);
        const float neck = std::min(sdf::Segment(p, {38.f, 58.f}, {40.f, 66.f}, kStroke),
                                    sdf::Segment(p, {58.f, 58.f}, {56.f, 66.f}, kStroke));
        const float base = std::min(sdf::Segment(p, {38.f, 70.f}, {58.f, 70.f}, kStroke),
                                    sdf::Segment(p, {41.f, 79.f}, {55.f, 79.f}, kStroke));
        // The filament's spark.
        const float spark = std::min(sdf::Segment(p, {42.f, 38.f}, {48.f, 30.f}, 3.f),
                                     sdf::Segment(p, {48.f, 30.f}, {54.f, 38.f}, 3.f));
        // The smallest distance is the union, so overlapping parts merge into one shape.
        return std::min({glass, neck, base, spark});
      },
      engine::Color::white());
  return canvas.ToSprite(name);
}

}  // namespace app
