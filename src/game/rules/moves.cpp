/*
 * Tests where pieces fit and carries out a placement, using bit masks with one bit per cell. The
 * fit tests read masks that PieceShape prepared for each anchor, while Place walks the offsets
 * because it must report the cells in order. Place fills, scores, finds the full lines and clears
 * them, in that order, and changes the position it is given.
 */
#include "rules/moves.h"

#include <algorithm>

namespace rules {

bool FitsAnywhere(const Position& position, const PieceShape& piece) {
  if (piece.empty()) return false;
  // Visits the free cells from the lowest bit up; free & (free - 1) drops the bit just tried.
  // Filled anchors can be skipped because NeedsFree includes the anchor. The kAllCells mask
  // removes bits 61..63, which would give anchors outside the tables.
  for (std::uint64_t free = ~position.filled & geometry::kAllCells; free != 0; free &= free - 1) {
    const int anchor = __builtin_ctzll(free);
    if (piece.OnBoard(anchor) && (piece.NeedsFree(anchor) & position.filled) == 0) return true;
  }
  return false;
}

bool AnyFits(const Position& position, std::span<const PieceShape* const> tray) {
  bool anyPiece = false;
  for (const PieceShape* piece : tray) {
    if (!piece || piece->empty()) continue;
    anyPiece = true;
    if (FitsAnywhere(position, *piece)) return true;
  }
  return !anyPiece;
}

std::vector<int> FullLines(const Position& position) {
  std::vector<int> full;
  const auto& lines = geometry::Lines();
  for (int k = 0; k < geometry::kLineCount; ++k) {
    const std::uint64_t mask = lines[static_cast<std::size_t>(k)].mask;
    if ((position.filled & mask) == mask) full.push_back(k);
  }
  return full;
}

PlacementOutcome Place(Position& position, const PieceShape& piece, int anchor, Look look) {
  PlacementOutcome outcome;
  const Address at = geometry::AddressOf(anchor);
  for (const Offset& o : piece.offsets()) {
    const int cell = geometry::IndexOf(at.row + o.row, at.column + o.column);
    // For a piece that passed Fits, this skips only a repeated offset.
    if (cell < 0 || position.Filled(cell)) continue;
    position.filled |= geometry::Bit(cell);
    position.looks[static_cast<std::size_t>(cell)] = look;
    outcome.filledCells.push_back(cell);
  }
  outcome.placementPoints = piece.Points();
  position.score += outcome.placementPoints;

  // All full lines are found before any is cleared; otherwise emptying the first would make a line
  // crossing it look incomplete.
  outcome.clearedLines = FullLines(position);
  const auto& lines = geometry::Lines();
  for (int k : outcome.clearedLines) {
    for (const std::uint8_t cell : lines[static_cast<std::size_t>(k)].Cells()) {
      // A crossing cell is emptied once for each of its lines, which changes nothing the second
      // time. Its bomb is erased on the first walk, so it is reported once.
      position.filled &= ~geometry::Bit(cell);
      position.looks[static_cast<std::size_t>(cell)] = kNoLook;
      auto bomb =
          std::find_if(position.bombs.begin(), position.bombs.end(), [&](const Bomb& b) { return b.cell == cell; });
      if (bomb == position.bombs.end()) continue;
      outcome.defusedBombs.push_back(*bomb);
      position.bombs.erase(bomb);
    }
  }
  // One line gives 100 points, two give 300, three give 600 and none gives 0.
  outcome.linePoints = LinePoints(static_cast<int>(outcome.clearedLines.size()));
  position.score += outcome.linePoints;
  return outcome;
}

}  // namespace rules
