/*
 * Builds closed outlines as point lists, with curves approximated by short straight edges. Apart
 * from the ellipse, the shapes place their points through Polar, which holds the rule that angles
 * run counter-clockwise while y runs down. The last point is left to join the first, so the order
 * of the points is what defines each shape.
 */
#include "app/assets/sprite_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app::shapes {

using engine::Vector2;

namespace {

Vector2 Polar(Vector2 centre, float radius, float degrees) {
  const float rad = degrees * std::numbers::pi_v<float> / 180.f;
  return {centre.x + std::cos(rad) * radius, centre.y - std::sin(rad) * radius};
}

// One step per 4 degrees, but at least 8: a quarter turn gets 22 steps, a 20 degree arc gets 8.
// The absolute value allows backward sweeps.
int Steps(float degrees) { return std::max(8, static_cast<int>(std::fabs(degrees) / 4.f)); }

}  // namespace

std::vector<Vector2> ArcBand(Vector2 centre, float radius, float width, float fromDegrees, float toDegrees) {
  const int steps = Steps(toDegrees - fromDegrees);
  std::vector<Vector2> points;
  for (int i = 0; i <= steps; ++i) {
    points.push_back(Polar(centre, radius + width / 2, fromDegrees + (toDegrees - fromDegrees) * i / steps));
  }
  // The inner edge runs back the other way, so the outline closes without crossing itself.
  for (int i = steps; i >= 0; --i) {
    points.push_back(Polar(centre, radius - width / 2, fromDegrees + (toDegrees - fromDegrees) * i / steps));
  }
  return points;
}

std::vector<Vector2> Ellipse(Vector2 centre, float rx, float ry, float degrees) {
  const float turn = degrees * std::numbers::pi_v<float> / 180.f;
  const float c = std::cos(turn), s = std::sin(turn);
  std::vector<Vector2> points;
  for (int i = 0; i < 72; ++i) {
    const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 36.f;
    const float x = std::cos(a) * rx, y = -std::sin(a) * ry;
    // Turns the point counter-clockwise on screen: at 90 degrees the rx axis points up.
    points.push_back({centre.x + x * c + y * s, centre.y - x * s + y * c});
  }
  return points;
}

std::vector<Vector2> HalfDisc(Vector2 centre, float radius, float fromDegrees) {
  std::vector<Vector2> points;
  // 46 points cover 180 degrees, and the closing edge is the diameter.
  for (int i = 0; i <= 45; ++i) points.push_back(Polar(centre, radius, fromDegrees + 4.f * static_cast<float>(i)));
  return points;
}

std::vector<Vector2> Star(Vector2 centre, float outer, float inner) {
  std::vector<Vector2> points;
  for (int i = 0; i < 10; ++i) points.push_back(Polar(centre, i % 2 == 0 ? outer : inner, 90.f + 36.f * i));
  return points;
}

}  // namespace app::shapes
