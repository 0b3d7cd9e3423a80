/*
 * Turns calendar days into text in the user's time locale and back. Format and Parse each look the
 * locale up anew through UserTimeLocale and share the same fallback to the classic pattern, so a
 * text may fail to read once the locale has changed.
 */
#include "services/analytics/device_date_format.h"

#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace game {
namespace {

constexpr const char* kClassicFormat = "%m/%d/%Y %H:%M:%S";
constexpr const char* kClassicDate = "%m/%d/%Y";

std::string TimeLocaleName() {
  // The first variable that is set and not empty wins: with LC_ALL empty and LC_TIME
  // "de_DE.UTF-8", the latter is used.
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "C";
}

bool IsClassic(const std::string& name) { return name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0; }

// The user's time locale, or none for C and POSIX and for a locale this system lacks.
std::optional<std::locale> UserTimeLocale() {
  const std::string name = TimeLocaleName();
  if (IsClassic(name)) return std::nullopt;
  try {
    // Only the time category comes from the user's locale; the rest stays classic. An unknown name
    // throws, which leads to the fallback.
    return std::locale(std::locale::classic(), std::locale(name.c_str()), std::locale::time);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

}  // namespace

std::chrono::sys_days DeviceDateFormat::Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts years from 1900 and months from 0: 126 and 11 stand for December 2026.
  return std::chrono::sys_days{std::chrono::year{local.tm_year + 1900} /
                               std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
                               std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

std::string DeviceDateFormat::Format(std::chrono::sys_days date) {
  const std::chrono::year_month_day day{date};
  std::tm fields{};
  fields.tm_year = static_cast<int>(day.year()) - 1900;
  fields.tm_mon = static_cast<int>(static_cast<unsigned>(day.month())) - 1;
  fields.tm_mday = static_cast<int>(static_cast<unsigned>(day.day()));
  // Weekday and day of the year are filled in as well, since a locale's date format may print
  // them.
  fields.tm_wday = static_cast<int>(std::chrono::weekday{date}.c_encoding());
  fields.tm_yday = (date - std::chrono::sys_days{day.year() / std::chrono::January / 1}).count();
  fields.tm_isdst = -1;
  std::ostringstream out;
  const std::optional<std::locale> user = UserTimeLocale();
  out.imbue(user.value_or(std::locale::classic()));
  out << std::put_time(&fields, user ? "%x %X" : kClassicFormat);
  return out.str();
}

std::optional<std::chrono::sys_days> DeviceDateFormat::Parse(const std::string& text) {
  std::istringstream in(text);
  const std::optional<std::locale> user = UserTimeLocale();
  in.imbue(user.value_or(std::locale::classic()));
  std::tm fields{};
  // The time of day is always midnight; the date part is what counts.
  in >> std::get_time(&fields, user ? "%x" : kClassicDate);
  if (in.fail()) return std::nullopt;
  int year = fields.tm_year + 1900;
  // Locales that write two-digit years read back into the last century.
  if (year < 1970) year += 100;
  const std::chrono::year_month_day day{std::chrono::year{year},
                                        std::chrono::month{static_cast<unsigned>(fields.tm_mon + 1)},
                                        std::chrono::day{static_cast<unsigned>(fields.tm_mday)}};
  // Rejects days the calendar lacks, such as 30 February, which can pass the field-by-field
  // reading.
  if (!day.ok()) return std::nullopt;
  return std::chrono::sys_days{day};
}

}  // namespace game
