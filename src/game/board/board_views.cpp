/*
 * Ties the filled flags, bomb countdowns and bomb list that game code edits to the rules position
 * held by the board. A flag or countdown keeps its own value until Bind gives it a cell; from then
 * on it reads from the position and writes through to it. The list instead asks for the live board
 * on each access and rebuilds its cached entries when their cells no longer match the position's
 * bombs, so code may change the position directly without telling the list.
 */
#include "game/board/board_views.h"

#include <algorithm>

#include "game/board/bomb_modedetails.h"
#include "game/board/hex_manager.h"

namespace game {

rules::Position* LiveBoard() { return HexManager::instance ? &HexManager::instance->position : nullptr; }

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

void CellFlag::Bind(rules::Position& board, int cell) {
  // own_ holds the last value written through this flag, so binding pushes that value into the
  // position and overwrites the bit the cell had there.
  const bool filled = own_;
  board_ = &board;
  cell_ = cell;
  *this = filled;
}

rules::Bomb* BombCount::Find() const {
  if (!board_) return nullptr;
  auto bomb =
      std::find_if(board_->bombs.begin(), board_->bombs.end(), [&](const rules::Bomb& b) { return b.cell == cell_; });
  return bomb == board_->bombs.end() ? nullptr : &*bomb;
}

BombCount& BombCount::operator=(std::int32_t counter) {
  own_ = counter;
  if (rules::Bomb* bomb = Find()) bomb->counter = counter;
  return *this;
}

BombCount::operator std::int32_t() const {
  const rules::Bomb* bomb = Find();
  return bomb ? bomb->counter : own_;
}

// Unlike the flag's Bind this writes nothing: from here on a bomb on the cell supplies the count,
// and own_ serves only while there is none.
void BombCount::Bind(rules::Position& board, int cell) {
  board_ = &board;
  cell_ = cell;
}

std::vector<BombModedetails>& BombList::Entries() const {
  rules::Position* board = LiveBoard();
  if (!board) return entries_;
  // Only cells and their order are compared. A bound entry reads its countdown from the position,
  // so a changed counter alone needs no rebuild.
  const bool same = std::equal(entries_.begin(), entries_.end(), board->bombs.begin(), board->bombs.end(),
                               [](const BombModedetails& entry, const rules::Bomb& bomb) {
                                 return rules::geometry::IndexOf(entry.hex.rowId, entry.hex.columnId) == bomb.cell;
                               });
  if (same) return entries_;
  std::vector<BombModedetails> entries;
  entries.reserve(board->bombs.size());
  for (const rules::Bomb& bomb : board->bombs) {
    const rules::Address at = rules::geometry::AddressOf(bomb.cell);
    auto kept = std::find_if(entries_.begin(), entries_.end(), [&](const BombModedetails& entry) {
      return entry.hex.rowId == at.row && entry.hex.columnId == at.column;
    });
    if (kept != entries_.end()) {
      entries.push_back(*kept);
    } else if (const HexData* cell = HexManager::instance->Find(at.row, at.column)) {
      entries.emplace_back(*cell, bomb.counter);
    } else {
      entries.emplace_back(HexData(0, at.row, at.column, true, nullptr), bomb.counter);
    }
    entries.back().counter.Bind(*board, bomb.cell);
  }
  entries_ = std::move(entries);
  return entries_;
}

void BombList::emplace_back(const HexData& hex, std::int32_t counter) {
  rules::Position* board = LiveBoard();
  const int cell = rules::geometry::IndexOf(hex.rowId, hex.columnId);
  if (!board || cell < 0) {
    entries_.emplace_back(hex, counter);
    return;
  }
  // Brings the cache in line first, so that the new bomb lands at the same index in both lists.
  Entries();
  board->bombs.push_back({cell, counter});
  entries_.emplace_back(hex, counter);
  entries_.back().counter.Bind(*board, cell);
}

BombList::iterator BombList::erase(const_iterator at) {
  rules::Position* board = LiveBoard();
  const std::vector<BombModedetails>& entries = Entries();
  // One index serves both lists because they share their order. The iterator must come from the
  // list as it stands now, since a rebuild in Entries would leave it pointing into the old
  // storage.
  const auto index = at - entries.cbegin();
  if (board) board->bombs.erase(board->bombs.begin() + index);
  // Built anew rather than shifted: an entry assigned to another keeps its own cell.
  std::vector<BombModedetails> rest;
  rest.reserve(entries.size());
  for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
    if (it != at) rest.push_back(*it);
  }
  entries_ = std::move(rest);
  return entries_.begin() + index;
}

void BombList::clear() {
  if (rules::Position* board = LiveBoard()) board->bombs.clear();
  entries_.clear();
}

}  // namespace game
