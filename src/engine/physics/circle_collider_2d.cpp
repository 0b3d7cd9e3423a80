/*
 * Tests points and rays against a circle in the object's local space, solving a quadratic for the
 * ray.
 */
#include "engine/physics/circle_collider_2d.h"

#include <cmath>

namespace engine {

bool CircleCollider2D::ContainsLocal(Vector2 local) const {
  const Vector2 r = local - offset;
  return r.x * r.x + r.y * r.y <= radius * radius;
}

std::optional<float> CircleCollider2D::IntersectLocal(Vector2 origin, Vector2 direction, Vector2& normal) const {
  const Vector2 rel = origin - offset;
  const float a = direction.x * direction.x + direction.y * direction.y;
  const float b = 2.f * (rel.x * direction.x + rel.y * direction.y);
  const float c = rel.x * rel.x + rel.y * rel.y - radius * radius;
  const float disc = b * b - 4.f * a * c;
  // A zero direction has no crossing, and a negative discriminant means the line misses the
  // circle.
  if (a <= 0.f || disc < 0.f) return std::nullopt;
  // The smaller root is the entry point: radius 1, rel (-3, 0) and direction (1, 0) give disc 4
  // and t = 2.
  const float t = (-b - std::sqrt(disc)) / (2.f * a);
  if (t < 0.f) return std::nullopt;
  const Vector2 at = rel + direction * t;
  normal = radius > 0.f ? at / radius : Vector2{};
  return t;
}

}  // namespace engine
