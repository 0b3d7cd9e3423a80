#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rules {

/// A day of the proleptic Gregorian calendar, as the player's local clock names it.
struct CalendarDate {
  int year = 1970;
  int month = 1;
  int day = 1;
  auto operator<=>(const CalendarDate&) const = default;
};

/// Reads exactly "YYYY-MM-DD" (years 1..9999, a day that exists); anything else is empty.
[[nodiscard]] std::optional<CalendarDate> ParseDate(std::string_view text);
/// "YYYY-MM-DD".
[[nodiscard]] std::string FormatDate(const CalendarDate& date);
/// Days since 1970-01-01 (negative before): consecutive dates differ by one.
[[nodiscard]] std::int64_t DayNumber(const CalendarDate& date);
/// The date `days` after `date`.
[[nodiscard]] CalendarDate AddDays(const CalendarDate& date, std::int64_t days);

/// The seed of a date's daily game: the same date deals the same pieces everywhere, and
/// neighbouring dates deal unrelated ones (FNV-1a over the date's text, then mixed).
[[nodiscard]] std::uint32_t DailySeed(const CalendarDate& date);

}  // namespace rules
