#pragma once

#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <set>
#include <type_traits>
#include <utility>

namespace zarnith {

/// The lazy sequence of `Extensions::DistinctBy`: the elements of a source range whose key
/// has not occurred before, in source order, computed while it is walked. It refers to the
/// source, which must outlive it; keys are compared with `<`.
template <class Range, class KeySelector>
class DistinctByView {
 public:
  using SourceIterator = std::ranges::iterator_t<const Range>;
  using Element = std::ranges::range_value_t<Range>;
  using Key = std::decay_t<std::invoke_result_t<const KeySelector&, const Element&>>;

  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Element;
    using difference_type = std::ptrdiff_t;
    using pointer = const Element*;
    using reference = std::iter_reference_t<SourceIterator>;

    Iterator() = default;
    Iterator(SourceIterator at, SourceIterator end, const KeySelector* select, std::shared_ptr<std::set<Key>> seen)
        : at_(at), end_(end), select_(select), seen_(std::move(seen)) {
      SkipSeen();
    }

    reference operator*() const { return *at_; }
    Iterator& operator++() {
      ++at_;
      SkipSeen();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    // Stops at the next element whose key is new, recording that key.
    void SkipSeen() {
      while (seen_ && at_ != end_ && !seen_->insert(std::invoke(*select_, *at_)).second) ++at_;
    }

    SourceIterator at_{};
    SourceIterator end_{};
    const KeySelector* select_ = nullptr;
    std::shared_ptr<std::set<Key>> seen_;
  };

  DistinctByView(const Range& source, KeySelector keySelector) : source_(&source), select_(std::move(keySelector)) {}

  /// Each walk starts afresh.
  [[nodiscard]] Iterator begin() const {
    return Iterator(std::ranges::begin(*source_), std::ranges::end(*source_), &select_,
                    std::make_shared<std::set<Key>>());
  }
  [[nodiscard]] Iterator end() const {
    return Iterator(std::ranges::end(*source_), std::ranges::end(*source_), &select_, nullptr);
  }

 private:
  const Range* source_;
  KeySelector select_;
};

}  // namespace zarnith
