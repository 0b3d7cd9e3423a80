#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/board_geometry.h"

namespace rules {

/// A cell's look: the index of its colour in the colour table, or `kNoLook` for an empty
/// cell (the number the saved game writes for "none").
using Look = std::uint8_t;
inline constexpr Look kNoLook = 99;

/// One bomb on the board: its cell and the placements left before it goes off.
struct Bomb {
  int cell = 0;
  std::int32_t counter = 0;
  constexpr bool operator==(const Bomb&) const = default;
};

/// A board position as plain data.
struct Position {
  /// Bit i set: cell i holds a piece cell (or a bomb).
  std::uint64_t filled = 0;
  std::array<Look, geometry::kCellCount> looks = MakeEmptyLooks();
  /// In the order they appeared.
  std::vector<Bomb> bombs;
  std::int32_t score = 0;
  std::int32_t moves = 0;
  std::int32_t trash = 0;

  [[nodiscard]] bool Filled(int cell) const { return (filled & geometry::Bit(cell)) != 0; }
  [[nodiscard]] bool HasBomb(int cell) const {
    for (const Bomb& bomb : bombs) {
      if (bomb.cell == cell) return true;
    }
    return false;
  }
  [[nodiscard]] static constexpr std::array<Look, geometry::kCellCount> MakeEmptyLooks() {
    std::array<Look, geometry::kCellCount> looks{};
    looks.fill(kNoLook);
    return looks;
  }
  bool operator==(const Position&) const = default;
};

}  // namespace rules
