#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "rules/piece_shape.h"
#include "rules/position.h"

namespace rules {

/// What one placement did, in the order the game shows it.
struct PlacementOutcome {
  /// The piece's cells, in the order of its offsets.
  std::vector<int> filledCells;
  /// The full lines (indices into `geometry::Lines()`) in clearing order. A cell where two
  /// lines cross is walked by both.
  std::vector<int> clearedLines;
  /// Bombs whose cell a clearing emptied, in the order they were defused.
  std::vector<Bomb> defusedBombs;
  std::int32_t placementPoints = 0;
  std::int32_t linePoints = 0;
};

/// Points for clearing `lines` lines with one placement: (50·n + 50)·n.
[[nodiscard]] constexpr std::int32_t LinePoints(int lines) { return (lines * 50 + 50) * lines; }

/// The piece anchored at `anchor` (a cell number, −1 off the board) covers only free cells.
[[nodiscard]] inline bool Fits(const Position& position, const PieceShape& piece, int anchor) {
  return anchor >= 0 && anchor < geometry::kCellCount && piece.OnBoard(anchor) &&
         (piece.NeedsFree(anchor) & position.filled) == 0;
}

/// Whether some anchor takes the piece.
[[nodiscard]] bool FitsAnywhere(const Position& position, const PieceShape& piece);

/// Whether some piece of the tray (empty shapes are empty slots) fits somewhere. A tray with
/// no piece is not out of moves: it is about to be refilled.
[[nodiscard]] bool AnyFits(const Position& position, std::span<const PieceShape* const> tray);

/// The full lines of a position, in clearing order.
[[nodiscard]] std::vector<int> FullLines(const Position& position);

/// Places a piece that fits (see `Fits`): fills its cells with `look`, clears every full line
/// with the bombs on it, and adds the points of both to the score. Moves and the bomb step
/// are the caller's: they follow the tray's refill.
PlacementOutcome Place(Position& position, const PieceShape& piece, int anchor, Look look);

}  // namespace rules
