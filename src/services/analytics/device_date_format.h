#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace game {

/// Calendar dates as the desktop writes them: at midnight, in the general date-and-time
/// format of the user's time locale (LC_ALL, LC_TIME, then LANG). The C and POSIX locales
/// have no format of their own and use month/day/year with a four-digit year and a 24-hour
/// time ("12/23/2026 00:00:00").
class DeviceDateFormat {
 public:
  /// Today's date in local time.
  [[nodiscard]] static std::chrono::sys_days Today();
  /// The date at 00:00:00 as text.
  [[nodiscard]] static std::string Format(std::chrono::sys_days date);
  /// The date of a text written by `Format` under the same locale; none when it does not
  /// read as one.
  [[nodiscard]] static std::optional<std::chrono::sys_days> Parse(const std::string& text);
};

}  // namespace game
