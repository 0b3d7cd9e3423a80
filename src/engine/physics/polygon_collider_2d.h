#pragma once

#include <vector>

#include "engine/physics/collider_2d.h"

namespace engine {

/// A closed polygon through `points` (local units, shifted by `offset`), in either winding;
/// the last point joins the first. Fewer than three points cover nothing.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vector2> points;

 protected:
  [[nodiscard]] bool ContainsLocal(Vector2 local) const override;
  [[nodiscard]] std::optional<float> IntersectLocal(Vector2 origin, Vector2 direction, Vector2& normal) const override;
};

}  // namespace engine
