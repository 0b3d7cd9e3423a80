#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "rules/board_geometry.h"

namespace app {

/// A board address: row 0..8 from the top, column 0..8.
struct CellAddress {
  int row = 0;
  int column = 0;
  constexpr bool operator==(const CellAddress&) const = default;
};

/// The drawing of the board the rules define: a hexagon of 61 pointy-top cells inside the 9 × 9
/// scan (rows of 5, 6, 7, 8, 9, 8, 7, 6, 5). Axial addresses: moving one row down shifts a
/// cell half a cell to the right, so the three straight directions are the rows (row fixed),
/// the down-right lines (column fixed) and the down-left lines (row + column fixed).
/// Positions are canvas units, y up, relative to the board's centre cell (4, 4).
class BoardLayout {
 public:
  static constexpr int kScanRows = rules::geometry::kScanRows;
  static constexpr int kScanColumns = rules::geometry::kScanColumns;
  /// Distance from a cell's centre to its corners.
  static constexpr float kCellRadius = 60.f;
  /// Distance between the centres of two neighbours in a row (sqrt(3) × radius).
  static constexpr float kCellPitch = 103.92305f;

  /// True for the 61 addresses that hold a cell (the rules' board).
  [[nodiscard]] static constexpr bool Exists(int row, int column) { return rules::geometry::Exists(row, column); }
  /// Every cell in scan order: rows ascending, columns ascending within a row.
  [[nodiscard]] static std::vector<CellAddress> Cells();
  /// Centre of a cell, relative to the board's centre.
  [[nodiscard]] static engine::Vector2 CellCentre(int row, int column);
  /// Displacement of a piece offset (rows, columns) on the board.
  [[nodiscard]] static engine::Vector2 OffsetVector(int rowOffset, int columnOffset);
  /// The cell object's name: "Hex_" row "_" column.
  [[nodiscard]] static std::string CellName(int row, int column);
};

}  // namespace app
