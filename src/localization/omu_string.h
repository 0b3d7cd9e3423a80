#pragma once

#include <optional>
#include <string>
#include <utility>

#include "localization/omu_localization.h"

namespace omu {

/// Names a localization key; reads as the current language's text for it.
class OmuString {
 public:
  OmuString() = default;
  explicit OmuString(std::string key) : key(std::move(key)) {}

  /// The current language's text; the empty text when the key has none.
  operator std::string() const;  // NOLINT: reading a key as its text is the point
  /// The text with its placeholders filled by `args`; none when the text is missing or empty.
  template <class... Args>
  [[nodiscard]] std::optional<std::string> Format(const Args&... args) const {
    return OmuLocalization::GetFormatedValueOf(key, args...);
  }

  std::string key;
};

}  // namespace omu
