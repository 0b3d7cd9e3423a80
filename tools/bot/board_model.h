#pragma once

#include <array>
#include <vector>

#include "app/scene/piece_shapes.h"

namespace bot {

/// The bot's own copy of the board: which of the 81 scan addresses hold a filled cell. It
/// knows the cells and the 27 straight lines from the authored layout, and plays moves out
/// ahead of the game to judge them.
class BoardModel {
 public:
  BoardModel();

  [[nodiscard]] bool Filled(int row, int column) const { return filled_[Index(row, column)]; }
  void SetFilled(int row, int column, bool value) { filled_[Index(row, column)] = value; }

  /// The piece fits with its anchor on (row, column): the anchor and every covered cell
  /// exist and are free.
  [[nodiscard]] bool Fits(const std::vector<app::PieceOffset>& piece, int row, int column) const;
  /// Places the piece, clears every full line, and returns how many lines were full.
  int Place(const std::vector<app::PieceOffset>& piece, int row, int column);
  /// Anchors at which the piece fits.
  [[nodiscard]] int CountFits(const std::vector<app::PieceOffset>& piece) const;
  /// Free cells with no free neighbour, and with exactly one: the holes that only small
  /// pieces can fill.
  void CountHoles(int& isolated, int& narrow) const;

 private:
  [[nodiscard]] static int Index(int row, int column) { return row * 9 + column; }
  std::array<bool, 81> filled_{};
  std::vector<std::vector<int>> lines_;
};

}  // namespace bot
