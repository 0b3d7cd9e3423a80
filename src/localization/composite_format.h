#pragma once

#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace omu {

/// Fills the numbered placeholders of a table text: "{0}", "{1}"... take the arguments by
/// index, "{0,5}" pads to five characters on the left and "{0,-5}" on the right, "{{" and "}}"
/// are literal braces. A format after a colon ("{0:N0}") is accepted and has no effect, as the
/// arguments arrive as text. None when the template is malformed or names a missing argument;
/// the caller decides what the player sees then.
[[nodiscard]] std::optional<std::string> FormatComposite(std::string_view format, std::span<const std::string> args);

/// Turns one format argument into its text the way a label shows it (decimal for numbers).
template <class T>
[[nodiscard]] std::string FormatArgument(const T& value) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else {
    std::ostringstream out;
    out << value;
    return out.str();
  }
}

/// The arguments of a variadic call as texts, in order.
template <class... Args>
[[nodiscard]] std::vector<std::string> FormatArguments(const Args&... args) {
  return std::vector<std::string>{FormatArgument(args)...};
}

}  // namespace omu
