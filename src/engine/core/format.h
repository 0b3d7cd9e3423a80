#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace engine {

namespace detail {
inline void FormatInto(std::ostringstream& out, std::string_view fmt) { out << fmt; }

template <class T, class... Rest>
void FormatInto(std::ostringstream& out, std::string_view fmt, const T& value, const Rest&... rest) {
  const auto at = fmt.find("{}");
  if (at == std::string_view::npos) {
    out << fmt;
    return;
  }
  out << fmt.substr(0, at) << value;
  FormatInto(out, fmt.substr(at + 2), rest...);
}
}  // namespace detail

/// Replaces each "{}" in order with the next argument (streamed); the compiler here has no
/// std::format, and log lines need nothing more.
template <class... Args>
[[nodiscard]] std::string Format(std::string_view fmt, const Args&... args) {
  std::ostringstream out;
  detail::FormatInto(out, fmt, args...);
  return out.str();
}

}  // namespace engine
