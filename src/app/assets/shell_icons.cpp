/*
 * Draws white 96 px icons by describing each as a single signed distance and filling it once.
 * Inside those functions min joins shapes, max keeps their overlap, and abs(d) - w turns an edge
 * into a line of half width w. Joining the parts before the fill matters: separate fills would
 * composite their soft edges twice where parts meet. Each method makes its own canvas and returns
 * it through ToSprite, so no state is shared between icons.
 */
#include "app/assets/shell_icons.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "app/assets/shape_canvas.h"

namespace app {

using engine::Color;
using engine::Vector2;

namespace {
constexpr int kIcon = 96;
constexpr float kStroke = 4.5f;
}  // namespace

engine::SpritePtr ShellIcons::Share(const std::string& name) {
  ShapeCanvas canvas(kIcon, kIcon);
  // The links run top to middle to bottom, and the dots cover their round ends.
  const Vector2 top{66.f, 24.f}, middle{28.f, 48.f}, bottom{66.f, 72.f};
  canvas.FillSolid(
      [&](Vector2 p) {
        const float links =
            std::min(sdf::Segment(p, top, middle, kStroke - 1.f), sdf::Segment(p, middle, bottom, kStroke - 1.f));
        const float dots =
            std::min({sdf::Circle(p, top, 12.f), sdf::Circle(p, middle, 12.f), sdf::Circle(p, bottom, 12.f)});
        return std::min(links, dots);
      },
      Color::white());
  return canvas.ToSprite(name);
}

engine::SpritePtr ShellIcons::Star(const std::string& name) {
  ShapeCanvas canvas(kIcon, kIcon);
  std::vector<Vector2> points;
  for (int k = 0; k < 10; ++k) {
    // Starts at -90 degrees, which is straight up because y runs down, and steps by 36.
    const float angle = static_cast<float>(k) * std::numbers::pi_v<float> / 5.f - std::numbers::pi_v<float> / 2.f;
    // Even points are tips, odd ones notches. The centre sits at y 51 because the star reaches 40
    // up but only about 32 down, so it spans y 11 to 83.
    const float radius = k % 2 == 0 ? 40.f : 17.f;
    points.push_back({48.f + std::cos(angle) * radius, 51.f + std::sin(angle) * radius});
  }
  // Slightly rounded points read softer at button size.
  canvas.FillSolid([&](Vector2 p) { return sdf::Polygon(p, points) - 1.5f; }, Color::white());
  return canvas.ToSprite(name);
}

engine::SpritePtr ShellIcons::Close(const std::string& name) {
  ShapeCanvas canvas(kIcon, kIcon);
  canvas.FillSolid(
      [](Vector2 p) {
        return std::min(sdf::Segment(p, {26.f, 26.f}, {70.f, 70.f}, kStroke + 1.f),
                        sdf::Segment(p, {70.f, 26.f}, {26.f, 70.f}, kStroke + 1.f));
      },
      Color::white());
  return canvas.ToSprite(name);
}

engine::SpritePtr ShellIcons::Play(const std::string& name) {
  ShapeCanvas canvas(kIcon, kIcon);
  const std::vector<Vector2> triangle{{36.f, 26.f}, {72.f, 48.f}, {36.f, 70.f}};
  // Subtracting 5 grows the triangle by 5 px all round and rounds its corners; the tip at x 72
  // reaches 77.
  canvas.FillSolid([&](Vector2 p) { return sdf::Polygon(p, triangle) - 5.f; }, Color::white());
  return canvas.ToSprite(name);
}

engine::SpritePtr ShellIcons::Globe(const std::string& name) {
  ShapeCanvas canvas(kIcon, kIcon);
  const Vector2 centre{48.f, 48.f};
  const float radius = 34.f;
  canvas.FillSolid(
      [&](Vector2 p) {
        const float outline = std::abs(sdf::Circle(p, centre, radius)) - kStroke + 1.f;
        // The meridian: an ellipse as tall as the globe and less than half as wide.
        const Vector2 d = p - centre;
        const float rx = 14.f;
        // Scaling the ellipse to a unit circle and back by rx gives a true distance only along the
        // equator. Towards the poles it grows more slowly, so the line thickens there.
        const float meridian = std::abs((Vector2{d.x / rx, d.y / radius}.Length() - 1.f) * rx) - kStroke + 1.5f;
        const float equator =
            sdf::Segment(p, {centre.x - radius, centre.y}, {centre.x + radius, centre.y}, kStroke - 1.5f);
        // At 17 px from the centre the disc is 29.4 px wide to each side; 27 plus the 3 px cap
        // reaches just past that and meets the outline.
        const float north =
            sdf::Segment(p, {centre.x - 27.f, centre.y - 17.f}, {centre.x + 27.f, centre.y - 17.f}, kStroke - 1.5f);
        const float south =
            sdf::Segment(p, {centre.x - 27.f, centre.y + 17.f}, {centre.x + 27.f, centre.y + 17.f}, kStroke - 1.5f);
        // Cuts the inner lines off at the globe's edge, where caps and meridian would stick out.
        const float lines = std::max(std::min({meridian, equator, north, south}), sdf::Circle(p, centre, radius));
        return std::min(outline, lines);
      },
      Color::white());
  return canvas.ToSprite(name);
}

}  // namespace app
