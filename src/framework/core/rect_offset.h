#pragma once

#include <cstdint>

namespace zarnith {

/// Padding or borders of a rectangle in whole units: left, right, top, bottom.
struct RectOffset {
  std::int32_t left = 0;
  std::int32_t right = 0;
  std::int32_t top = 0;
  std::int32_t bottom = 0;

  constexpr bool operator==(const RectOffset&) const = default;
};

}  // namespace zarnith
