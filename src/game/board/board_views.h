#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/position.h"

namespace game {

/// The game's one rules position, held by the board (`HexManager`), or null without one. It
/// is for reading: the board's records below are the only way in which the screen writes it.
[[nodiscard]] const rules::Position* LiveBoard();

/// A cell's filled flag, read from and written to the board's position. A record made away
/// from the board (a bomb's own copy before the board knows it, a test's) keeps its own.
class CellFlag {
 public:
  CellFlag() = default;
  explicit CellFlag(bool filled) : own_(filled) {}
  /// A copy takes the value only, as an assignment does: a copied record is a snapshot that
  /// never writes the board. A move keeps the cell (the board's list grows by moving).
  CellFlag(const CellFlag& other) : own_(static_cast<bool>(other)) {}
  CellFlag(CellFlag&&) noexcept = default;
  /// Takes the other's value, never its cell.
  CellFlag& operator=(const CellFlag& other) { return *this = static_cast<bool>(other); }
  CellFlag& operator=(CellFlag&& other) noexcept { return *this = static_cast<bool>(other); }
  CellFlag& operator=(bool filled);
  operator bool() const { return board_ ? board_->Filled(cell_) : own_; }  // NOLINT: reads as the flag

  /// The cell takes a piece cell of `look`: the flag and the position's look together.
  void Fill(rules::Look look);
  /// The cell is emptied: no flag, no look.
  void Empty();

  /// From now on the flag is the position's bit of `cell`, which takes the flag's value.
  void Bind(rules::Position& board, int cell);

 private:
  rules::Position* board_ = nullptr;
  int cell_ = 0;
  bool own_ = false;
};

/// A count of the live board's position (its score, placements or trash), or its own value
/// while there is no board.
class BoardCount {
 public:
  using Field = std::int32_t rules::Position::*;
  explicit BoardCount(Field field) : field_(field) {}
  BoardCount(const BoardCount&) = delete;
  BoardCount& operator=(const BoardCount& other) { return *this = static_cast<std::int32_t>(other); }
  BoardCount& operator=(std::int32_t value) {
    Ref() = value;
    return *this;
  }
  BoardCount& operator+=(std::int32_t added) {
    Ref() += added;
    return *this;
  }
  BoardCount& operator-=(std::int32_t taken) {
    Ref() -= taken;
    return *this;
  }
  BoardCount& operator++() { return *this += 1; }
  operator std::int32_t() const { return const_cast<BoardCount*>(this)->Ref(); }  // NOLINT: reads as the count

 private:
  std::int32_t& Ref();
  Field field_;
  std::int32_t own_ = 0;
};

}  // namespace game
