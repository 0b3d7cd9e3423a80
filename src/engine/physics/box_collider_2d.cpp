/*
 * Tests points and rays against an axis-aligned rectangle in the object's local space; Collider2D
 * converts world queries and calls ContainsLocal before IntersectLocal.
 */
#include "engine/physics/box_collider_2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

bool BoxCollider2D::ContainsLocal(Vector2 local) const {
  return std::fabs(local.x - offset.x) <= size.x / 2.f && std::fabs(local.y - offset.y) <= size.y / 2.f;
}

std::optional<float> BoxCollider2D::IntersectLocal(Vector2 origin, Vector2 direction, Vector2& normal) const {
  // Slabs: the ray is inside the box where it is inside both axis bands.
  const float lo[2] = {offset.x - size.x / 2.f, offset.y - size.y / 2.f};
  const float hi[2] = {offset.x + size.x / 2.f, offset.y + size.y / 2.f};
  const float o[2] = {origin.x, origin.y};
  const float d[2] = {direction.x, direction.y};
  float enter = 0.f;
  float exit = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  for (int axis = 0; axis < 2; ++axis) {
    // A ray parallel to this band never crosses its edges: it misses if it starts outside and is
    // otherwise unlimited by this axis.
    if (std::fabs(d[axis]) < 1e-12f) {
      if (o[axis] < lo[axis] || o[axis] > hi[axis]) return std::nullopt;
      continue;
    }
    float t0 = (lo[axis] - o[axis]) / d[axis];
    float t1 = (hi[axis] - o[axis]) / d[axis];
    // A ray going in the negative direction meets the high edge first.
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      enterAxis = axis;
    }
    exit = std::min(exit, t1);
    // Since enter starts at 0, this also rejects a box behind the ray. For a box from -1 to 1 and
    // a ray from (-3, 0) along +x, enter is 2 and exit 4.
    if (enter > exit) return std::nullopt;
  }
  if (enterAxis < 0) return std::nullopt;  // the origin is inside; the caller handles that
  normal = enterAxis == 0 ? Vector2{d[0] > 0 ? -1.f : 1.f, 0.f} : Vector2{0.f, d[1] > 0 ? -1.f : 1.f};
  return enter;
}

}  // namespace engine
