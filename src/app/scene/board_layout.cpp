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
    const rules::geometry::RowSpan rows = rules::geometry::DownRightSpan(c);
    lines.push_back({rows.first, 1, c, 0, rows.last, c});
  }
  return lines;
}

std::vector<LineRecord> BoardLayout::DownLeftLines() {
  // Row + column = k for k = 4..12. The column decreases along the walk, so only the row
  // bound can end it; the column bound is the scan's edge, never passed.
  std::vector<LineRecord> lines;
  for (int k = 4; k <= 12; ++k) {
    const rules::geometry::RowSpan rows = rules::geometry::DownLeftSpan(k);
    lines.push_back({rows.first, 1, k - rows.first, -1, rows.last, kScanColumns - 1});
  }
  return lines;
}

}  // namespace app
