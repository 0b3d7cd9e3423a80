#pragma once

#include <functional>
#include <ranges>
#include <type_traits>
#include <vector>

namespace zarnith {

/// Extension operations on arrays (any range of elements: std::array, std::vector, C arrays).
class ArrayExtensions {
 public:
  /// The first element that satisfies `predicate`, or the element type's empty value.
  template <std::ranges::input_range Array, class Predicate>
  [[nodiscard]] static std::ranges::range_value_t<Array> First(const Array& array, Predicate predicate) {
    for (const auto& element : array) {
      if (predicate(element)) return element;
    }
    return {};
  }

  /// A new array of `selector` applied to each element.
  template <std::ranges::input_range Array, class Selector>
  [[nodiscard]] static auto Select(const Array& array, Selector selector) {
    using Result = std::decay_t<std::invoke_result_t<Selector&, const std::ranges::range_value_t<Array>&>>;
    std::vector<Result> result;
    if constexpr (std::ranges::sized_range<Array>) result.reserve(std::ranges::size(array));
    for (const auto& element : array) result.push_back(selector(element));
    return result;
  }

  /// A new array of the elements that satisfy `predicate`, in order.
  template <std::ranges::input_range Array, class Predicate>
  [[nodiscard]] static std::vector<std::ranges::range_value_t<Array>> Where(const Array& array, Predicate predicate) {
    std::vector<std::ranges::range_value_t<Array>> result;
    for (const auto& element : array) {
      if (predicate(element)) result.push_back(element);
    }
    return result;
  }
};

}  // namespace zarnith
