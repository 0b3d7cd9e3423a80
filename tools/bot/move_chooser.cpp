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
  std::array<Scan, geometry::kCellCount> bit{};
  Scan board = 0;
};
const ScanTables& Tables() {
  static const ScanTables tables = [] {
    ScanTables t;
    for (int i = 0; i < geometry::kCellCount; ++i) {
      const rules::Address a = geometry::AddressOf(i);
      t.bit[static_cast<std::size_t>(i)] = Scan{1} << (a.row * kStride + a.column);
      t.board |= t.bit[static_cast<std::size_t>(i)];
    }
    return t;
  }();
  return tables;
}

Scan ToScan(std::uint64_t mask) {
  const ScanTables& t = Tables();
  Scan scan = 0;
  for (; mask != 0; mask &= mask - 1) scan |= t.bit[static_cast<std::size_t>(__builtin_ctzll(mask))];
  return scan;
}

int PopCount(Scan s) {
  return __builtin_popcountll(static_cast<std::uint64_t>(s)) +
         __builtin_popcountll(static_cast<std::uint64_t>(s >> 64));
}

// Free cells with no free neighbour, and with exactly one.
void CountHoles(std::uint64_t filled, int& isolated, int& narrow) {
  const Scan board = Tables().board;
  const Scan free = ~ToScan(filled) & board;
  const Scan steps[6] = {free << 1, free >> 1, free << 10, free << 9, free >> 9, free >> 10};
  Scan one = 0, two = 0;
  for (const Scan s : steps) {
    two |= one & s;
    one |= s;
  }
  isolated = PopCount(free & ~one);
  narrow = PopCount(free & one & ~two);
}

// The board after the piece went down and its full lines cleared; `lines` counts them.
std::uint64_t After(std::uint64_t filled, const rules::PieceShape& piece, int anchor, int& lines) {
  std::uint64_t next = filled | piece.Covers(anchor);
  std::uint64_t cleared = 0;
  lines = 0;
  for (const geometry::Line& line : geometry::Lines()) {
    if ((line.mask & piece.Covers(anchor)) == 0 || (next & line.mask) != line.mask) continue;
    cleared |= line.mask;
    ++lines;
  }
  return next & ~cleared;
}

bool OtherFits(std::uint64_t filled, const std::array<const rules::PieceShape*, 3>& tray, int skip) {
  rules::Position after;
  after.filled = filled;
  for (int k = 0; k < 3; ++k) {
    const rules::PieceShape* piece = tray[static_cast<std::size_t>(k)];
    if (k != skip && piece && rules::FitsAnywhere(after, *piece)) return true;
  }
  return false;
}
}  // namespace

bool ChooseMove(const rules::Position& position, const std::array<const rules::PieceShape*, 3>& tray, Move& best) {
  int pieces = 0;
  for (const rules::PieceShape* piece : tray) pieces += piece && !piece->empty() ? 1 : 0;
  bool found = false;
  for (int k = 0; k < 3; ++k) {
    const rules::PieceShape* piece = tray[static_cast<std::size_t>(k)];
    if (!piece || piece->empty()) continue;
    for (int anchor = 0; anchor < geometry::kCellCount; ++anchor) {
      if (!rules::Fits(position, *piece, anchor)) continue;
      int lines = 0;
      const std::uint64_t after = After(position.filled, *piece, anchor, lines);
      int isolated = 0, narrow = 0;
      CountHoles(after, isolated, narrow);
      double value = 60.0 * lines * (lines + 1) + 2.0 * static_cast<double>(piece->offsets().size()) - 12.0 * isolated -
                     4.0 * narrow;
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
