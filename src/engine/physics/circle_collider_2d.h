#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

/// A circle of `radius` local units around the object's origin plus `offset` (an ellipse in
/// the world when the object is scaled unevenly).
class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

 protected:
  [[nodiscard]] bool ContainsLocal(Vector2 local) const override;
  [[nodiscard]] std::optional<float> IntersectLocal(Vector2 origin, Vector2 direction, Vector2& normal) const override;
};

}  // namespace engine
