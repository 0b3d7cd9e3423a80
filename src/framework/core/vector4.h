#pragma once

namespace zarnith {

/// A four-component float vector, as the framework interpolates them.
struct Vector4 {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;
  float w = 0.f;

  constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace zarnith
