/*
 * Routes counts and bomb entries to the position held by the current `HexManager`, looked up again
 * on each call, or to storage of their own while there is none. Cell flags skip that lookup:
 * `Bind` ties each to one position and bit, so that position must outlive them.
 */
#include "game/board/board_views.h"

#include <algorithm>

#include "game/board/bomb_modedetails.h"
#include "game/board/hex_manager.h"

namespace game {

namespace {
// The position the board's records write.
rules::Position* BoardToWrite() { return HexManager::instance ? &HexManager::instance->position : nullptr; }
}  // namespace

const rules::Position* LiveBoard() { return BoardToWrite(); }

std::int32_t& BoardCount::Ref() {
  // The two stores are never synchronised: a value written without a board stays in `own_` and
  // does not reach a board that appears later.
  rules::Position* board = BoardToWrite();
  return board ? board->*field_ : own_;
}

CellFlag& CellFlag::operator=(bool filled) {
  own_ = filled;
  if (!board_) return *this;
  if (filled) {
    board_->filled |= rules::geometry::Bit(cell_);
  } else {
    board_->filled &= ~rules::geometry::Bit(cell_);
  }
  return *this;
}

void CellFlag::Fill(rules::Look look) {
  *this = true;
  if (board_) board_->looks[static_cast<std::size_t>(cell_)] = look;
}

void CellFlag::Empty() {
  *this = false;
  if (board_) board_->looks[static_cast<std::size_t>(cell_)] = rules::kNoLook;
}

void CellFlag::Bind(rules::Position& board, int cell) {
  const bool filled = own_;
  board_ = &board;
  // Overwrites whatever the position's bit held before.
  cell_ = cell;
  *this = filled;
}

std::size_t BombList::size() const {
  const rules::Position* board = LiveBoard();
  return board ? board->bombs.size() : own_.size();
}

BombModedetails BombList::operator[](std::size_t i) const {
  const rules::Position* board = LiveBoard();
  if (!board) return own_.at(i);
  // `at` throws on a bad index, including the wrapped `size() - 1` that `back()` passes for an
  // empty list.
  const rules::Bomb& bomb = board->bombs.at(i);
  const rules::Address at = rules::geometry::AddressOf(bomb.cell);
  if (const HexData* cell = HexManager::instance->Find(at.row, at.column)) return {*cell, bomb.counter};
  return {HexData(0, at.row, at.column, true, nullptr), bomb.counter};
}

void BombList::emplace_back(const HexData& hex, std::int32_t counter) {
  rules::Position* board = BoardToWrite();
  if (!board) {
    own_.emplace_back(hex, counter);
    return;
  }
  // The position holds board cells only; a record of no cell has no bomb to hold.
  if (const int cell = rules::geometry::IndexOf(hex.rowId, hex.columnId); cell >= 0) {
    board->bombs.push_back({cell, counter});
  }
}

BombList::iterator BombList::erase(const_iterator at) {
  const auto index = static_cast<std::ptrdiff_t>(at.index());
  if (rules::Position* board = BoardToWrite()) {
    board->bombs.erase(board->bombs.begin() + index);
  } else {
    own_.erase(own_.begin() + index);
  }
  // The next bomb has moved into this index: erasing 1 of 0, 1, 2 returns 1, the former 2. A loop
  // must not advance after erasing.
  return {this, at.index()};
}

void BombList::clear() {
  if (rules::Position* board = BoardToWrite()) board->bombs.clear();
  // Emptied even with a board, or entries added before it existed would reappear once it is gone.
  own_.clear();
}

}  // namespace game
