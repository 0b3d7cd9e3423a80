#pragma once

#include <cstdint>

#include "rules/board_geometry.h"

/// The board in a 12-column scan: bit row · 12 + column. The three spare columns keep a row's
/// end from meeting the next row's start, so a piece whose columns stay within three of its
/// anchor moves over the whole board in one shift, and the six neighbours are six shifts.
namespace rules::scan {

using Bits = unsigned __int128;
inline constexpr int kStride = 12;
inline constexpr int kSafeColumnStep = kStride - geometry::kScanColumns;
/// E, W, SE, SW, NE, NW.
inline constexpr int kNeighbourSteps[6] = {1, -1, kStride, kStride - 1, -(kStride - 1), -kStride};

/// Bit i of the result is bit i + `distance` of `bits` (zero where that is outside).
[[nodiscard]] constexpr Bits Shift(Bits bits, int distance) {
  return distance >= 0 ? bits >> distance : bits << -distance;
}

/// Set bits of a word: a fixed sequence of adds, quicker than a library call on a build for any
/// x86-64 when about half the bits are set.
[[nodiscard]] constexpr int Count64(std::uint64_t x) {
  x = x - ((x >> 1) & 0x5555555555555555ULL);
  x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}
[[nodiscard]] constexpr int Count(Bits bits) {
  return Count64(static_cast<std::uint64_t>(bits)) + Count64(static_cast<std::uint64_t>(bits >> 64));
}

// Row r: its first cell number, its length and its first column (rows of 5..9..5 cells).
[[nodiscard]] constexpr int RowFirstColumn(int r) { return r < 4 ? 4 - r : 0; }
[[nodiscard]] constexpr int RowLength(int r) { return r < 4 ? 5 + r : 13 - r; }
[[nodiscard]] constexpr int RowStart(int r) {
  int start = 0;
  for (int k = 0; k < r; ++k) start += RowLength(k);
  return start;
}

/// A board mask (bit = cell number) in the scan.
[[nodiscard]] constexpr Bits ToScan(std::uint64_t mask) {
  Bits bits = 0;
  for (int r = 0; r < geometry::kScanRows; ++r) {
    const std::uint64_t row = (mask >> RowStart(r)) & ((std::uint64_t{1} << RowLength(r)) - 1);
    bits |= Bits{row} << (r * kStride + RowFirstColumn(r));
  }
  return bits;
}
inline constexpr Bits kBoard = ToScan(geometry::kAllCells);

/// The free cells of a board whose filled cells are `filled`.
[[nodiscard]] constexpr Bits FreeCells(std::uint64_t filled) { return ToScan(~filled & geometry::kAllCells); }

}  // namespace rules::scan
