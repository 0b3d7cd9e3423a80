#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace rules {

/// A board address: row 0..8 from the top, column 0..8 of the 9 × 9 scan.
struct Address {
  int row = 0;
  int column = 0;
  constexpr bool operator==(const Address&) const = default;
};

/// The 61-cell hexagonal board inside the 9 × 9 scan (rows of 5, 6, 7, 8, 9, 8, 7, 6, 5).
/// Axial addresses: one row down shifts a cell half a cell to the right, so the straight
/// directions are the rows (row fixed), the down-right lines (column fixed) and the down-left
/// lines (row + column fixed). Cells are numbered 0..60 in scan order.
namespace geometry {

inline constexpr int kScanRows = 9;
inline constexpr int kScanColumns = 9;
inline constexpr int kCellCount = 61;
inline constexpr int kLineCount = 27;
inline constexpr int kLongestLine = 9;

/// True for the 61 addresses that hold a cell.
[[nodiscard]] constexpr bool Exists(int row, int column) {
  if (row < 0 || row >= kScanRows) return false;
  const int first = row < 4 ? 4 - row : 0;
  const int last = row > 4 ? 12 - row : 8;
  return column >= first && column <= last;
}

/// The cell's number in scan order, or −1 off the board.
[[nodiscard]] int IndexOf(int row, int column);
/// The address of a cell number (0..60).
[[nodiscard]] Address AddressOf(int index);
/// The up to six neighbours of a cell (E, W, SE, SW, NE, NW), −1 where the board ends.
[[nodiscard]] const std::array<std::int8_t, 6>& Neighbours(int index);

/// One straight line: its cells in the order a clearing walks them.
struct Line {
  std::array<std::uint8_t, kLongestLine> cells{};
  int size = 0;
  std::uint64_t mask = 0;
  [[nodiscard]] std::span<const std::uint8_t> Cells() const { return {cells.data(), static_cast<std::size_t>(size)}; }
};

/// The 27 lines in the order the game checks and clears them: the nine down-right lines left
/// to right, each walked top to bottom; the nine down-left lines (row + column = 4..12), each
/// walked top to bottom; the nine rows top to bottom, each walked left to right.
[[nodiscard]] const std::array<Line, kLineCount>& Lines();

/// The rows a line walks, from `first` to `last`.
struct RowSpan {
  int first = 0;
  int last = 0;
};
/// The rows of the down-right line of a column, and of the down-left line whose row + column
/// is `sum`: the walks the authored line records describe.
[[nodiscard]] RowSpan DownRightSpan(int column);
[[nodiscard]] RowSpan DownLeftSpan(int sum);

/// The bit of a cell in a board mask.
[[nodiscard]] constexpr std::uint64_t Bit(int index) { return std::uint64_t{1} << index; }
inline constexpr std::uint64_t kAllCells = (std::uint64_t{1} << kCellCount) - 1;

}  // namespace geometry
}  // namespace rules
