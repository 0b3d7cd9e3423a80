/*
 * Converts between Euler angles and quaternions and blends rotations. Reading angles and blending
 * both go through normalized(), so inputs need not have unit length.
 */
#include "framework/core/quaternion.h"

#include <cmath>
#include <numbers>

namespace zarnith {
namespace {
constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr double kRadToDeg = 180.0 / std::numbers::pi;

// Angles land in [0, 360): a tiny negative angle must not round up to 360.
float Wrap360(double degrees) {
  // The remainder keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0) wrapped += 360.0;
  auto result = static_cast<float>(wrapped);
  return result >= 360.f ? 0.f : result;
}
}  // namespace

Quaternion Quaternion::Euler(engine::Vector3 degrees) {
  // Computed in double so that a round trip through Euler angles keeps float precision.
  const double hx = degrees.x * kDegToRad * 0.5, hy = degrees.y * kDegToRad * 0.5, hz = degrees.z * kDegToRad * 0.5;
  const double cx = std::cos(hx), sx = std::sin(hx);
  const double cy = std::cos(hy), sy = std::sin(hy);
  const double cz = std::cos(hz), sz = std::sin(hz);
  return {static_cast<float>(sx * cy * cz - cx * sy * sz), static_cast<float>(cx * sy * cz + sx * cy * sz),
          static_cast<float>(cx * cy * sz - sx * sy * cz), static_cast<float>(cx * cy * cz + sx * sy * sz)};
}

engine::Vector3 Quaternion::eulerAngles() const {
  const Quaternion q = normalized();
  const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
  const double ax = std::atan2(2.0 * (qw * qx + qy * qz), 1.0 - 2.0 * (qx * qx + qy * qy));
  // The sine of the y angle, so y comes back only within 90 degrees of zero: Euler(0, 120, 0)
  // reads back as about (180, 60, 180), the same rotation.
  const double sinY = 2.0 * (qw * qy - qz * qx);
  // Rounding can push the sine just past 1, where asin would give NaN; such values become a
  // quarter turn of the same sign.
  const double ay = std::fabs(sinY) >= 1.0 ? std::copysign(std::numbers::pi / 2, sinY) : std::asin(sinY);
  const double az = std::atan2(2.0 * (qw * qz + qx * qy), 1.0 - 2.0 * (qy * qy + qz * qz));
  return {Wrap360(ax * kRadToDeg), Wrap360(ay * kRadToDeg), Wrap360(az * kRadToDeg)};
}

float Quaternion::Length() const { return std::sqrt(x * x + y * y + z * z + w * w); }

Quaternion Quaternion::normalized() const {
  const float length = Length();
  if (length <= 0.f) return identity();
  return {x / length, y / length, z / length, w / length};
}

float Quaternion::Dot(const Quaternion& a, const Quaternion& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  if (t <= 0.f) return a.normalized();
  // Returns b with its own sign, even where the blend just below t = 1 approaches -b.
  if (t >= 1.f) return b.normalized();
  // q and -q are the same rotation; flipping b keeps the path on the shorter arc.
  const float sign = Dot(a, b) < 0.f ? -1.f : 1.f;
  const Quaternion mixed{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                         a.w + (sign * b.w - a.w) * t};
  // A blend of unit quaternions falls short of unit length: halfway between 0 and 90 degrees about
  // z it is about 0.92.
  return mixed.normalized();
}

}  // namespace zarnith
