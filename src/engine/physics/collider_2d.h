#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

/// Where a ray first meets a collider.
struct ColliderHit {
  /// World units along the (normalised) ray; 0 when the ray starts inside.
  float distance = 0.f;
  Vector2 point;
  /// Unit normal of the surface hit, in world space (against the ray when it starts inside).
  Vector2 normal;
};

/// A 2D shape on an object for ray casts and point queries. The shape is given in the
/// object's local units (shifted by `offset`) and follows the object's world transform,
/// rotation and scale included. Only active, enabled colliders in the scene are queried.
class Collider2D : public Component {
 public:
  /// Shift of the shape from the object's origin, local units.
  Vector2 offset;

  /// True when the world point lies inside the shape (its edge included).
  [[nodiscard]] bool OverlapPoint(Vector2 worldPoint) const;
  /// The first meeting of the ray with the shape within `maxDistance`. `direction` must be
  /// of unit length. A ray that starts inside meets it at once.
  [[nodiscard]] std::optional<ColliderHit> Raycast(Vector2 origin, Vector2 direction, float maxDistance) const;

 protected:
  /// Point inside the shape, in local units (offset not yet removed).
  [[nodiscard]] virtual bool ContainsLocal(Vector2 local) const = 0;
  /// Smallest t ≥ 0 at which the local ray `origin + direction·t` crosses the boundary, and
  /// the local normal there. `direction` need not be of unit length.
  [[nodiscard]] virtual std::optional<float> IntersectLocal(Vector2 origin, Vector2 direction,
                                                            Vector2& normal) const = 0;
};

}  // namespace engine
