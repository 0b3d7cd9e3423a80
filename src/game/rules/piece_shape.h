#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/board_geometry.h"

namespace rules {

/// One cell of a piece: its offset from the anchor in board rows and columns.
struct Offset {
  int row = 0;
  int column = 0;
  constexpr bool operator==(const Offset&) const = default;
};

/// A piece's cells and, for every anchor cell, the cells it needs free and the cells it
/// fills, worked out once so a fit test is one mask test.
class PieceShape {
 public:
  PieceShape() = default;
  explicit PieceShape(std::vector<Offset> offsets);

  [[nodiscard]] const std::vector<Offset>& offsets() const { return offsets_; }
  [[nodiscard]] bool empty() const { return offsets_.empty(); }
  /// The anchor and every covered cell exist.
  [[nodiscard]] bool OnBoard(int anchor) const { return (onBoard_ & geometry::Bit(anchor)) != 0; }
  /// The anchor and the covered cells; meaningful only where `OnBoard`.
  [[nodiscard]] std::uint64_t NeedsFree(int anchor) const { return needsFree_[static_cast<std::size_t>(anchor)]; }
  /// The cells of the piece, in the order of its offsets.
  [[nodiscard]] std::uint64_t Covers(int anchor) const { return covers_[static_cast<std::size_t>(anchor)]; }
  /// The lines (bit k: `geometry::Lines()[k]`) through the cells of the piece.
  [[nodiscard]] std::uint32_t LinesThrough(int anchor) const { return lines_[static_cast<std::size_t>(anchor)]; }
  /// Placement points: 10 for each cell of the piece.
  [[nodiscard]] std::int32_t Points() const { return static_cast<std::int32_t>(10 * offsets_.size()); }

 private:
  std::vector<Offset> offsets_;
  std::uint64_t onBoard_ = 0;
  std::array<std::uint64_t, geometry::kCellCount> needsFree_{};
  std::array<std::uint64_t, geometry::kCellCount> covers_{};
  std::array<std::uint32_t, geometry::kCellCount> lines_{};
};

}  // namespace rules
