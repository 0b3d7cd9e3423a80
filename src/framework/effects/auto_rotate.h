#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace zarnith {

/// Spins its object at a constant rate: while `rotate` is set, each frame it turns in its
/// local space by `rotation` × `speed` × the scaled frame time (degrees). The drawing plane
/// turns about z only, so the z rate is the one that shows.
class AutoRotate : public engine::Component {
 public:
  /// Degrees per second about x, y and z.
  engine::Vector3 rotation;
  float speed = 1.f;
  bool rotate = true;

  void Update() override;
};

}  // namespace zarnith
