#pragma once

#include <limits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Transform;

/// The result of a 2D ray cast; false when nothing was hit. Pointers are valid for the frame.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Transform* transform = nullptr;
  GameObject* gameObject = nullptr;
  /// World point where the ray met the collider (the origin when it started inside).
  Vector2 point;
  Vector2 normal;
  /// World units from the origin; 0 when the ray started inside.
  float distance = 0.f;

  explicit operator bool() const { return collider != nullptr; }
};

/// Ray casts and point queries against the scene's 2D colliders: active objects, enabled
/// colliders, layers chosen by a bit mask (bit n = layer n). World units are canvas units.
class Physics2D {
 public:
  static constexpr int AllLayers = ~0;
  /// Every layer except the ignore-raycast layer.
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

  /// The first collider along the ray within `distance`: least distance first, and among
  /// equals the one latest in hierarchy order (drawn on top). A ray that starts inside a
  /// collider hits it at distance 0. A zero `direction` is a point query: the collider
  /// containing `origin`.
  [[nodiscard]] static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                            float distance = std::numeric_limits<float>::infinity(),
                                            int layerMask = kDefaultRaycastLayers);
  /// Every collider the ray meets, nearest first (equal distances: the one on top first).
  [[nodiscard]] static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                            float distance = std::numeric_limits<float>::infinity(),
                                                            int layerMask = kDefaultRaycastLayers);
  /// The collider containing the point (the one latest in hierarchy order), or null.
  [[nodiscard]] static Collider2D* OverlapPoint(Vector2 point, int layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
