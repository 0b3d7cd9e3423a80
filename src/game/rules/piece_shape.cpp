/*
 * Precomputes, for each anchor cell, which cells a piece would cover, which must be free and which
 * lines it would touch. The work is done in the constructor, so later queries are table reads.
 */
#include "rules/piece_shape.h"

#include <utility>

namespace rules {

PieceShape::PieceShape(std::vector<Offset> offsets) : offsets_(std::move(offsets)) {
  for (int anchor = 0; anchor < geometry::kCellCount; ++anchor) {
    const Address at = geometry::AddressOf(anchor);
    std::uint64_t covers = 0;
    bool onBoard = true;
    for (const Offset& o : offsets_) {
      const int cell = geometry::IndexOf(at.row + o.row, at.column + o.column);
      if (cell < 0) {
        onBoard = false;
        break;
      }
      covers |= geometry::Bit(cell);
    }
    // The masks of such an anchor stay 0 and would pass any overlap test, so callers must ask
    // OnBoard first.
    if (!onBoard) continue;
    onBoard_ |= geometry::Bit(anchor);
    covers_[static_cast<std::size_t>(anchor)] = covers;
    // The anchor must be free even when no offset is (0, 0), so this mask can hold one cell more
    // than covers.
    needsFree_[static_cast<std::size_t>(anchor)] = covers | geometry::Bit(anchor);
    std::uint32_t lines = 0;
    for (int k = 0; k < geometry::kLineCount; ++k) {
      if ((geometry::Lines()[static_cast<std::size_t>(k)].mask & covers) != 0) lines |= std::uint32_t{1} << k;
    }
    lines_[static_cast<std::size_t>(anchor)] = lines;
  }
}

}  // namespace rules
