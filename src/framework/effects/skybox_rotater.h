#pragma once

#include "engine/core/component.h"

namespace zarnith {

class Material;

/// Turns the sky: while `rotate` is set, every frame the "_Rotation" of the main camera's
/// background material (its `Skybox`) becomes the scaled game time × `RotationPerSecond`
/// degrees, an absolute angle.
class SkyboxRotater : public engine::Component {
 public:
  /// Degrees per second.
  float RotationPerSecond = 1.f;
  bool rotate = false;

  /// Inverts `rotate`.
  void ToggleSkyboxRotation() { rotate = !rotate; }
  /// Sets the angle while rotating.
  void Update() override;

  /// The sky material: the `Skybox` on the main camera's object, else one on this object.
  [[nodiscard]] Material* SkyMaterial() const;
};

}  // namespace zarnith
