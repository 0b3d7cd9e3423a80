#include "app/scene/board_layout.h"

#include <algorithm>

namespace app {

std::vector<CellAddress> BoardLayout::Cells() {
  std::vector<CellAddress> cells;
  for (int r = 0; r < kScanRows; ++r) {
    for (int c = 0; c < kScanColumns; ++c) {
      if (Exists(r, c)) cells.push_back({r, c});
    }
  }
  return cells;
}

engine::Vector2 BoardLayout::OffsetVector(int rowOffset, int columnOffset) {
  return {kCellPitch * (static_cast<float>(columnOffset) + static_cast<float>(rowOffset) / 2.f),
          -1.5f * kCellRadius * static_cast<float>(rowOffset)};
}

engine::Vector2 BoardLayout::CellCentre(int row, int column) { return OffsetVector(row - 4, column - 4); }

std::string BoardLayout::CellName(int row, int column) {
  return "Hex_" + std::to_string(row) + "_" + std::to_string(column);
}

std::vector<LineRecord> BoardLayout::DownRightLines() {
  // Column c runs from the first row that reaches it to the last; the walk only moves down,
  // so the row bound ends it.
  std::vector<LineRecord> lines;
  for (int c = 0; c < kScanColumns; ++c) {
    const int firstRow = std::max(0, 4 - c);
    const int lastRow = std::min(kScanRows - 1, 12 - c);
    lines.push_back({firstRow, 1, c, 0, lastRow, c});
  }
  return lines;
}

std::vector<LineRecord> BoardLayout::DownLeftLines() {
  // Row + column = k for k = 4..12. The column decreases along the walk, so only the row
  // bound can end it; the column bound is the scan's edge, never passed.
  std::vector<LineRecord> lines;
  for (int k = 4; k <= 12; ++k) {
    const int firstRow = std::max(0, k - (kScanColumns - 1));
    const int lastRow = std::min(kScanRows - 1, k);
    lines.push_back({firstRow, 1, k - firstRow, -1, lastRow, kScanColumns - 1});
  }
  return lines;
}

}  // namespace app
