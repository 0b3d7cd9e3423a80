#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "framework/core/distinct_by_view.h"

namespace zarnith {

/// General extension operations; all are pure.
class Extensions {
 public:
  /// The 26 lower-case letters a to z.
  static inline const std::set<char> Alphabet{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm',
                                              'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z'};

  /// n ≠ 0.
  [[nodiscard]] static constexpr bool ToBool(std::int32_t n) { return n != 0; }

  /// A predicate that gives the negation of `predicate` for the same arguments.
  template <class Predicate>
  [[nodiscard]] static auto Not(Predicate predicate) {
    return [predicate = std::move(predicate)](auto&&... args) {
      return !predicate(std::forward<decltype(args)>(args)...);
    };
  }

  /// The elements of `source` whose key (`keySelector` of the element) has not occurred
  /// before, in source order; the first element with a key wins. Lazy: computed while it is
  /// walked, over the source as it is then.
  template <class Range, class KeySelector>
  [[nodiscard]] static DistinctByView<Range, KeySelector> DistinctBy(const Range& source, KeySelector keySelector) {
    return DistinctByView<Range, KeySelector>(source, std::move(keySelector));
  }
};

}  // namespace zarnith
