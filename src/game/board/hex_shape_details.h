#pragma once

#include <cstdint>

namespace game {

/// One cell of a piece: its offset from the anchor cell in board rows and columns.
struct HexShapeDetails {
  std::int32_t rowID = 0;
  std::int32_t columnId = 0;
};

}  // namespace game
