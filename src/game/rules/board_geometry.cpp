/*
 * Works out the board's numbering, neighbours and lines once, on first use, and answers the
 * lookups from those tables. Cell numbers are assigned first because the neighbour and line tables
 * are both filled through them. The tables are constant afterwards, so the references handed out
 * stay valid.
 */
#include "rules/board_geometry.h"

#include <algorithm>

namespace rules::geometry {
namespace {
struct Tables {
  std::array<std::int8_t, kScanRows * kScanColumns> index{};
  std::array<Address, kCellCount> address{};
  std::array<std::array<std::int8_t, 6>, kCellCount> neighbours{};
  std::array<Line, kLineCount> lines{};
};

// Keeps the cell list, its size and the mask in step. The index must be a real cell number, and a
// line takes at most kLongestLine cells.
void Append(Line& line, int index) {
  line.cells[static_cast<std::size_t>(line.size++)] = static_cast<std::uint8_t>(index);
  line.mask |= Bit(index);
}

Tables Build() {
  Tables t;
  t.index.fill(-1);
  int n = 0;
  for (int r = 0; r < kScanRows; ++r) {
    for (int c = 0; c < kScanColumns; ++c) {
      if (!Exists(r, c)) continue;
      t.index[static_cast<std::size_t>(r * kScanColumns + c)] = static_cast<std::int8_t>(n);
      t.address[static_cast<std::size_t>(n)] = {r, c};
      ++n;
    }
  }
  // Existence is tested before the table is read, because an address beside the board can alias a
  // real one: row 5, column -1 gives 5 * 9 - 1 = 44, the slot of row 4, column 8.
  auto at = [&](int r, int c) -> int {
    return Exists(r, c) ? t.index[static_cast<std::size_t>(r * kScanColumns + c)] : -1;
  };
  // The step order fixes the order of the neighbour entries. Cell 0 (row 0, column 4) gets 1, -1,
  // 6, 5, -1, -1.
  static constexpr int kSteps[6][2] = {{0, 1}, {0, -1}, {1, 0}, {1, -1}, {-1, 1}, {-1, 0}};
  for (int i = 0; i < kCellCount; ++i) {
    const Address a = t.address[static_cast<std::size_t>(i)];
    for (int s = 0; s < 6; ++s) {
      t.neighbours[static_cast<std::size_t>(i)][static_cast<std::size_t>(s)] =
          static_cast<std::int8_t>(at(a.row + kSteps[s][0], a.column + kSteps[s][1]));
    }
  }
  std::size_t k = 0;
  for (int c = 0; c < kScanColumns; ++c, ++k) {
    const RowSpan span = DownRightSpan(c);
    for (int r = span.first; r <= span.last; ++r) Append(t.lines[k], at(r, c));
  }
  for (int sum = 4; sum <= 12; ++sum, ++k) {
    const RowSpan span = DownLeftSpan(sum);
    for (int r = span.first; r <= span.last; ++r) Append(t.lines[k], at(r, sum - r));
  }
  for (int r = 0; r < kScanRows; ++r, ++k) {
    for (int c = 0; c < kScanColumns; ++c) {
      if (Exists(r, c)) Append(t.lines[k], at(r, c));
    }
  }
  return t;
}

const Tables& Get() {
  static const Tables tables = Build();
  return tables;
}
}  // namespace

// Keeps row + column within 4..12, the limits of the hexagon: column 1 walks rows 3..8, column 6
// rows 0..6.
RowSpan DownRightSpan(int column) { return {std::max(0, 4 - column), std::min(kScanRows - 1, 12 - column)}; }

// Keeps the column, sum - row, within 0..8: sum 10 walks rows 2..8.
RowSpan DownLeftSpan(int sum) { return {std::max(0, sum - (kScanColumns - 1)), std::min(kScanRows - 1, sum)}; }

int IndexOf(int row, int column) {
  if (!Exists(row, column)) return -1;
  return Get().index[static_cast<std::size_t>(row * kScanColumns + column)];
}

// Unlike IndexOf, this does no range check; the caller must pass 0..60.
Address AddressOf(int index) { return Get().address[static_cast<std::size_t>(index)]; }

const std::array<std::int8_t, 6>& Neighbours(int index) { return Get().neighbours[static_cast<std::size_t>(index)]; }

const std::array<Line, kLineCount>& Lines() { return Get().lines; }

}  // namespace rules::geometry
