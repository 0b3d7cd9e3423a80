#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

/// A rectangle of `size` local units centred on the object's origin plus `offset`.
class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1.f, 1.f};

 protected:
  [[nodiscard]] bool ContainsLocal(Vector2 local) const override;
  [[nodiscard]] std::optional<float> IntersectLocal(Vector2 origin, Vector2 direction, Vector2& normal) const override;
};

}  // namespace engine
