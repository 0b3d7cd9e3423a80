#pragma once

#include <cstdint>

namespace game {

/// One diagonal line of the board as a walk: start address, step, and the bounds at which
/// the walk stops.
struct RowColumnData {
  std::int32_t RowStartIndex = 0;
  std::int32_t AddtoRow = 0;
  std::int32_t columnStartIndex = 0;
  std::int32_t AddtoColumn = 0;
  std::int32_t rowLastElement = 0;
  std::int32_t columnLastElement = 0;
};

}  // namespace game
