#pragma once

#include <cstdint>

namespace zarnith {

/// Where on the screen a toast is drawn.
enum class Position : std::int32_t {
  TopLeft = 0,
  TopRight = 1,
  TopCenter = 2,
  BottomLeft = 3,
  BottomRight = 4,
  BottomCenter = 5,
  Center = 6,
  CenterLeft = 7,
  CenterRight = 8,
};

}  // namespace zarnith
