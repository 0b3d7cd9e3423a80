#pragma once

#include "engine/core/math.h"

namespace zarnith {

/// A rotation as a quaternion (x, y, z vector part, w scalar part). Euler angles are in
/// degrees and apply about x first, then y, then z (all about the fixed axes), so a turn in
/// the drawing plane is a pure z angle.
struct Quaternion {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;
  float w = 1.f;

  constexpr bool operator==(const Quaternion&) const = default;

  [[nodiscard]] static constexpr Quaternion identity() { return {0.f, 0.f, 0.f, 1.f}; }
  /// The rotation with these Euler angles in degrees.
  [[nodiscard]] static Quaternion Euler(engine::Vector3 degrees);
  [[nodiscard]] static Quaternion Euler(float x, float y, float z) { return Euler(engine::Vector3{x, y, z}); }
  /// The rotation of `degrees` about the z axis.
  [[nodiscard]] static Quaternion AroundZ(float degrees) { return Euler(0.f, 0.f, degrees); }
  /// The Euler angles of this rotation, each in [0, 360); the rotation is normalised first.
  [[nodiscard]] engine::Vector3 eulerAngles() const;
  [[nodiscard]] float Length() const;
  /// The unit quaternion of the same direction; the identity for a zero quaternion.
  [[nodiscard]] Quaternion normalized() const;
  [[nodiscard]] static float Dot(const Quaternion& a, const Quaternion& b);
  /// Normalised linear interpolation along the shorter arc; t is clamped to [0, 1], and the
  /// ends give a and b themselves (normalised).
  [[nodiscard]] static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
};

}  // namespace zarnith
