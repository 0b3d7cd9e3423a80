#pragma once

#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "framework/core/random_source.h"

namespace zarnith {

/// Extension operations on lists.
class ListExtensions {
 public:
  /// Calls `action` on every element in order, then `callback` if given.
  template <class T, class Action>
  static void For(std::vector<T>& list, Action action, const std::function<void()>& callback = {}) {
    for (T& element : list) action(element);
    if (callback) callback();
  }

  /// Shuffles in place and returns the list: each position i from the first on is swapped
  /// with a position drawn uniformly from i to the last.
  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& list) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t j = std::uniform_int_distribution<std::size_t>(i, count - 1)(RandomSource());
      std::swap(list[i], list[j]);
    }
    return list;
  }

  /// True when some element satisfies `predicate`.
  template <class T, class Predicate>
  [[nodiscard]] static bool TrueForAny(const std::vector<T>& list, Predicate predicate) {
    for (const T& element : list) {
      if (predicate(element)) return true;
    }
    return false;
  }

  /// A new list of the elements that satisfy `predicate`, in order.
  template <class T, class Predicate>
  [[nodiscard]] static std::vector<T> Where(const std::vector<T>& list, Predicate predicate) {
    std::vector<T> result;
    for (const T& element : list) {
      if (predicate(element)) result.push_back(element);
    }
    return result;
  }
};

}  // namespace zarnith
