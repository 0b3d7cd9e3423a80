/*
 * Turns the rules' cell indices and addresses into the positions and names used to draw the board.
 */
#include "app/scene/board_layout.h"

namespace app {

std::vector<CellAddress> BoardLayout::Cells() {
  std::vector<CellAddress> cells;
  for (int i = 0; i < rules::geometry::kCellCount; ++i) {
    const rules::Address a = rules::geometry::AddressOf(i);
    cells.push_back({a.row, a.column});
  }
  return cells;
}

engine::Vector2 BoardLayout::OffsetVector(int rowOffset, int columnOffset) {
  // Each row down adds half a pitch to x and takes 1.5 radii from y: offset (1, 0) gives about
  // (51.96, -90).
  return {kCellPitch * (static_cast<float>(columnOffset) + static_cast<float>(rowOffset) / 2.f),
          -1.5f * kCellRadius * static_cast<float>(rowOffset)};
}

engine::Vector2 BoardLayout::CellCentre(int row, int column) { return OffsetVector(row - 4, column - 4); }

std::string BoardLayout::CellName(int row, int column) {
  return "Hex_" + std::to_string(row) + "_" + std::to_string(column);
}

}  // namespace app
