#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace zarnith {

namespace detail {
template <class T>
concept LogContext = std::is_base_of_v<engine::Object, std::remove_cv_t<T>>;

template <class... Args>
struct FirstIsLogContext : std::false_type {};
template <class First, class... Rest>
struct FirstIsLogContext<First, Rest...> : std::bool_constant<std::is_pointer_v<std::decay_t<First>> &&
                                                              LogContext<std::remove_pointer_t<std::decay_t<First>>>> {
};
}  // namespace detail

/// The framework's logger. Messages are format strings with numbered placeholders ("{0}",
/// "{1}"...; "{{" and "}}" stand for braces) filled with the arguments; nothing is put in
/// front of the text. Every call writes only while `Zarnith::EnableLog()` holds, which a
/// device build never does. Lines go to the engine's log under the category "zarnith".
class Debugger {
 public:
  /// An information message; skipped unless `Zarnith::LoggingType` is `Default`.
  template <class... Args>
  static void Log(std::string_view message, const Args&... args) {
    if (!PlainMessagesEnabled()) return;
    Write(engine::LogLevel::Info, Format(message, args...), nullptr);
  }

  /// An error message.
  template <class... Args>
  requires(!detail::FirstIsLogContext<Args...>::value) static void LogError(std::string_view message,
                                                                            const Args&... args) {
    if (!Enabled()) return;
    Write(engine::LogLevel::Error, Format(message, args...), nullptr);
  }

  /// An error message tied to a scene object or component; the line names that object.
  template <detail::LogContext Context, class... Args>
  static void LogError(std::string_view message, Context* context, const Args&... args) {
    if (!Enabled()) return;
    Write(engine::LogLevel::Error, Format(message, args...), context);
  }

  /// The message with each "{n}" replaced by the n-th argument as text. A placeholder with
  /// no matching argument stays as written.
  template <class... Args>
  [[nodiscard]] static std::string Format(std::string_view message, const Args&... args) {
    std::vector<std::string> texts;
    texts.reserve(sizeof...(Args));
    (texts.push_back(ToText(args)), ...);
    return FormatIndexed(message, texts);
  }

  [[nodiscard]] static std::string FormatIndexed(std::string_view message, const std::vector<std::string>& args);

 private:
  template <class T>
  static std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else {
      std::ostringstream out;
      out << value;
      return out.str();
    }
  }
  [[nodiscard]] static bool Enabled();
  [[nodiscard]] static bool PlainMessagesEnabled();
  static void Write(engine::LogLevel level, const std::string& text, const engine::Object* context);
};

}  // namespace zarnith
