#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/board/hex_data.h"
#include "rules/position.h"

namespace game {

/// A bomb's countdown, read from and written to the bomb of its cell in the board's
/// position; a record away from the board keeps its own.
class BombCount {
 public:
  BombCount() = default;
  explicit BombCount(std::int32_t counter) : own_(counter) {}
  BombCount(const BombCount&) = default;
  BombCount& operator=(const BombCount& other) { return *this = static_cast<std::int32_t>(other); }
  BombCount& operator=(std::int32_t counter);
  operator std::int32_t() const;  // NOLINT: reads as the countdown

  void Bind(rules::Position& board, int cell);

 private:
  [[nodiscard]] rules::Bomb* Find() const;
  rules::Position* board_ = nullptr;
  int cell_ = 0;
  std::int32_t own_ = 0;
};

/// One bomb: the record of its cell and its countdown.
struct BombModedetails {
  HexData hex;
  BombCount counter;

  BombModedetails() = default;
  BombModedetails(HexData _hex, std::int32_t _counter) : hex(_hex), counter(_counter) {}
};

/// The bombs on the board, in the order they appeared: a view of the board position's bombs
/// (each entry's cell record from the board's list), or a list of its own without a board.
class BombList {
 public:
  using iterator = std::vector<BombModedetails>::iterator;
  using const_iterator = std::vector<BombModedetails>::const_iterator;

  /// A bomb on the record's cell: the position's bomb list grows by it.
  void emplace_back(const HexData& hex, std::int32_t counter);
  iterator erase(const_iterator at);
  void clear();

  [[nodiscard]] std::size_t size() const { return Entries().size(); }
  [[nodiscard]] bool empty() const { return Entries().empty(); }
  BombModedetails& operator[](std::size_t i) { return Entries()[i]; }
  const BombModedetails& operator[](std::size_t i) const { return Entries()[i]; }
  BombModedetails& back() { return Entries().back(); }
  iterator begin() { return Entries().begin(); }
  iterator end() { return Entries().end(); }
  [[nodiscard]] const_iterator begin() const { return Entries().begin(); }
  [[nodiscard]] const_iterator end() const { return Entries().end(); }

 private:
  // The entries, first brought in line with the position's bombs.
  std::vector<BombModedetails>& Entries() const;
  mutable std::vector<BombModedetails> entries_;
};

}  // namespace game
