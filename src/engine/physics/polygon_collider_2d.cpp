/*
 * Answers two questions about a polygon in local space: whether a point lies in it, and where a
 * ray first meets its outline. Both subtract `offset` from the query rather than move the
 * vertices, and read `points` afresh, so edits count from the next call.
 */
#include "engine/physics/polygon_collider_2d.h"

#include <cmath>

namespace engine {
namespace {
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The cross product is the distance from the line times the edge's length, so the tolerance is
// scaled by that length too.
bool OnSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const Vector2 ap = p - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  if (std::fabs(Cross(ab, ap)) > 1e-5f * std::sqrt(len2 > 0.f ? len2 : 1.f)) return false;
  const float dot = ab.x * ap.x + ab.y * ap.y;
  return dot >= 0.f && dot <= len2;
}
}  // namespace

bool PolygonCollider2D::ContainsLocal(Vector2 local) const {
  const std::size_t n = points.size();
  if (n < 3) return false;
  const Vector2 p = local - offset;
  bool inside = false;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vector2 a = points[i];
    const Vector2 b = points[j];
    if (OnSegment(p, a, b)) return true;  // the edge counts as inside
    // Even-odd rule: count edges crossed by a ray going right from p.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

std::optional<float> PolygonCollider2D::IntersectLocal(Vector2 origin, Vector2 direction, Vector2& normal) const {
  const std::size_t n = points.size();
  if (n < 3) return std::nullopt;
  const Vector2 o = origin - offset;
  std::optional<float> best;
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 a = points[i];
    const Vector2 edge = points[(i + 1) % n] - a;
    const float denom = Cross(direction, edge);
    if (std::fabs(denom) < 1e-12f) continue;  // parallel
    const Vector2 ao = a - o;
    // Solves o + t * direction = a + s * edge. With o (0,0), direction (1,0), a (2,-1) and edge
    // (0,2), denom is 2, t is 2 and s is 0.5, the middle of the edge.
    const float t = Cross(ao, edge) / denom;
    const float s = Cross(ao, direction) / denom;
    if (t < 0.f || s < 0.f || s > 1.f) continue;
    if (!best || t < *best) {
      best = t;
      Vector2 perp{edge.y, -edge.x};
      // Either winding is allowed, so the perpendicular is turned to face against the ray.
      if (perp.x * direction.x + perp.y * direction.y > 0.f) perp = perp * -1.f;
      const float len = perp.Length();
      normal = len > 0.f ? perp / len : perp;
    }
  }
  return best;
}

}  // namespace engine
