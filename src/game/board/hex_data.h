#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "game/board/board_views.h"

namespace game {

/// One board cell: its running number, its address, whether it holds a piece cell (or a
/// bomb) and its on-screen image, through which the cell object is reached. The board's
/// records read and write their flag in the board's position.
struct HexData {
  std::int32_t hexId = 0;
  std::int32_t rowId = 0;
  std::int32_t columnId = 0;
  CellFlag isFilled;
  engine::Ref<engine::Image> hexImg;

  HexData() = default;
  HexData(std::int32_t id, std::int32_t row, std::int32_t column, bool filled, engine::Image* image)
      : hexId(id), rowId(row), columnId(column), isFilled(filled), hexImg(image) {}
};

// The board's list grows by moving its records, which keeps each flag on its cell.
static_assert(std::is_nothrow_move_constructible_v<HexData>);

}  // namespace game
