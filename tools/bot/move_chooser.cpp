#include "move_chooser.h"

#include "rules/board_geometry.h"
#include "rules/moves.h"

namespace bot {
namespace {
namespace geometry = rules::geometry;

// The board in a 10-column scan (a spare column stops row ends from meeting), so the six
// neighbour directions are plain shifts: E +1, W −1, SE +10, SW +9, NE −9, NW −10.
using Scan = unsigned __int128;
constexpr int kStride = 10;

struct ScanTables {
  Scan board = 0;
  // Row r of the board: its first cell number, its length and its first column.
  std::array<int, geometry::kScanRows> start{}, length{}, first{};
};
const ScanTables& Tables() {
  static const ScanTables tables = [] {
    ScanTables t;
    for (int r = 0; r < geometry::kScanRows; ++r) {
      t.first[static_cast<std::size_t>(r)] = r < 4 ? 4 - r : 0;
      t.length[static_cast<std::size_t>(r)] = r < 4 ? 5 + r : 13 - r;
      t.start[static_cast<std::size_t>(r)] = geometry::IndexOf(r, t.first[static_cast<std::size_t>(r)]);
    }
    for (int i = 0; i < geometry::kCellCount; ++i) {
      const rules::Address a = geometry::AddressOf(i);
      t.board |= Scan{1} << (a.row * kStride + a.column);
    }
    return t;
  }();
  return tables;
}

// A row of the board is a run of cell numbers, so it moves over in one shift.
Scan ToScan(const ScanTables& t, std::uint64_t mask) {
  Scan scan = 0;
  for (std::size_t r = 0; r < geometry::kScanRows; ++r) {
    const std::uint64_t row = (mask >> t.start[r]) & ((std::uint64_t{1} << t.length[r]) - 1);
    scan |= Scan{row} << (static_cast<int>(r) * kStride + t.first[r]);
  }
  return scan;
}

// Holes are few: clearing the lowest bit until none is left beats a library popcount on a
// build for any x86-64.
int PopCount(Scan s) {
  int n = 0;
  for (; s != 0; s &= s - 1) ++n;
  return n;
}

// Free cells with no free neighbour, and with exactly one.
void CountHoles(const ScanTables& t, std::uint64_t filled, int& isolated, int& narrow) {
  const Scan free = ~ToScan(t, filled) & t.board;
  const Scan steps[6] = {free << 1, free >> 1, free << 10, free << 9, free >> 9, free >> 10};
  Scan one = 0, two = 0;
  for (const Scan s : steps) {
    two |= one & s;
    one |= s;
  }
  isolated = PopCount(free & ~one);
  narrow = PopCount(free & one & ~two);
}

// The board after the piece went down and its full lines cleared; `lines` counts them. No
// line is full before a move, so only the lines through the piece can be.
std::uint64_t After(const std::array<geometry::Line, geometry::kLineCount>& all, std::uint64_t filled,
                    const rules::PieceShape& piece, int anchor, int& lines) {
  const std::uint64_t next = filled | piece.Covers(anchor);
  std::uint64_t cleared = 0;
  lines = 0;
  for (std::uint32_t through = piece.LinesThrough(anchor); through != 0; through &= through - 1) {
    const std::uint64_t mask = all[static_cast<std::size_t>(__builtin_ctz(through))].mask;
    if ((next & mask) != mask) continue;
    cleared |= mask;
    ++lines;
  }
  return next & ~cleared;
}

bool FitsSomewhere(std::uint64_t filled, const rules::PieceShape& piece) {
  for (std::uint64_t free = ~filled & geometry::kAllCells; free != 0; free &= free - 1) {
    const int anchor = __builtin_ctzll(free);
    if (piece.OnBoard(anchor) && (piece.NeedsFree(anchor) & filled) == 0) return true;
  }
  return false;
}

bool OtherFits(std::uint64_t filled, const std::array<const rules::PieceShape*, 3>& tray, int skip) {
  for (int k = 0; k < 3; ++k) {
    const rules::PieceShape* piece = tray[static_cast<std::size_t>(k)];
    if (k != skip && piece && FitsSomewhere(filled, *piece)) return true;
  }
  return false;
}
}  // namespace

bool ChooseMove(const rules::Position& position, const std::array<const rules::PieceShape*, 3>& tray, Move& best) {
  const ScanTables& tables = Tables();
  const auto& lines = geometry::Lines();
  int pieces = 0;
  for (const rules::PieceShape* piece : tray) pieces += piece && !piece->empty() ? 1 : 0;
  bool found = false;
  for (int k = 0; k < 3; ++k) {
    const rules::PieceShape* piece = tray[static_cast<std::size_t>(k)];
    if (!piece || piece->empty()) continue;
    for (int anchor = 0; anchor < geometry::kCellCount; ++anchor) {
      if (!rules::Fits(position, *piece, anchor)) continue;
      int cleared = 0;
      const std::uint64_t after = After(lines, position.filled, *piece, anchor, cleared);
      // Holes and the last-resort check only take value away: a move that cannot beat the
      // best so far without them is not worth them (the choice is the same, found sooner).
      double value = 60.0 * cleared * (cleared + 1) + 2.0 * static_cast<double>(piece->offsets().size());
      if (found && value <= best.value) continue;
      int isolated = 0, narrow = 0;
      CountHoles(tables, after, isolated, narrow);
      value -= 12.0 * isolated + 4.0 * narrow;
      if (found && value <= best.value) continue;
      if (pieces > 1 && !OtherFits(after, tray, k)) value -= 1000.0;
      if (!found || value > best.value) {
        best = {k, anchor, value};
        found = true;
      }
    }
  }
  return found;
}

}  // namespace bot
