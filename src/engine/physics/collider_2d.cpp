#include "engine/physics/collider_2d.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace engine {
namespace {
bool Invertible(const Affine2& m) { return std::fabs(m.a * m.d - m.b * m.c) > 1e-12f; }

Vector2 Normalised(Vector2 v) {
  const float len = v.Length();
  return len > 0.f ? v / len : v;
}
}  // namespace

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
  const Affine2 m = transform().localToWorld();
  if (!Invertible(m)) return false;  // scaled to nothing: covers no point
  return ContainsLocal(m.Inverse().Apply(worldPoint));
}

std::optional<ColliderHit> Collider2D::Raycast(Vector2 origin, Vector2 direction, float maxDistance) const {
  const Affine2 m = transform().localToWorld();
  if (!Invertible(m)) return std::nullopt;
  const Affine2 inv = m.Inverse();
  const Vector2 localOrigin = inv.Apply(origin);
  if (ContainsLocal(localOrigin)) return ColliderHit{0.f, origin, direction * -1.f};
  // An affine map keeps the ray's parameter: t along the local ray is the world distance.
  Vector2 localNormal;
  const std::optional<float> t = IntersectLocal(localOrigin, inv.ApplyVector(direction), localNormal);
  if (!t || *t > maxDistance) return std::nullopt;
  // Normals follow the inverse transpose, so they stay perpendicular under uneven scale.
  const Vector2 worldNormal{inv.a * localNormal.x + inv.b * localNormal.y,
                            inv.c * localNormal.x + inv.d * localNormal.y};
  return ColliderHit{*t, origin + direction * *t, Normalised(worldNormal)};
}

}  // namespace engine
