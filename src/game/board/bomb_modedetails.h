#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "game/board/hex_data.h"
#include "rules/position.h"

namespace game {

/// One bomb: the record of its cell and its countdown.
struct BombModedetails {
  HexData hex;
  std::int32_t counter = 0;

  BombModedetails() = default;
  BombModedetails(HexData _hex, std::int32_t _counter) : hex(std::move(_hex)), counter(_counter) {}
};

/// The bombs on the board, in the order they appeared: each read is made from the board
/// position's bombs (with the record of each bomb's cell from the board's list), so nothing
/// is kept that could fall out of step with them. Without a board it is a list of its own.
class BombList {
 public:
  /// Walks the bombs by place; reading one gives its entry as it stands now.
  class const_iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = BombModedetails;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = BombModedetails;

    const_iterator() = default;
    const_iterator(const BombList* list, std::size_t index) : list_(list), index_(index) {}
    BombModedetails operator*() const { return (*list_)[index_]; }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++index_;
      return before;
    }
    bool operator==(const const_iterator& other) const { return index_ == other.index_; }
    [[nodiscard]] std::size_t index() const { return index_; }

   private:
    const BombList* list_ = nullptr;
    std::size_t index_ = 0;
  };
  using iterator = const_iterator;

  /// A bomb on the record's cell: the position's bomb list grows by it.
  void emplace_back(const HexData& hex, std::int32_t counter);
  iterator erase(const_iterator at);
  void clear();

  [[nodiscard]] std::size_t size() const;
  [[nodiscard]] bool empty() const { return size() == 0; }
  BombModedetails operator[](std::size_t i) const;
  [[nodiscard]] BombModedetails back() const { return (*this)[size() - 1]; }
  [[nodiscard]] const_iterator begin() const { return {this, 0}; }
  [[nodiscard]] const_iterator end() const { return {this, size()}; }

 private:
  std::vector<BombModedetails> own_;
};

}  // namespace game
