/*
 * Checks and formats dates as text, converts them to day numbers for arithmetic, and hashes the
 * formatted text into a seed. Day counting goes through years that start in March, and AddDays
 * undoes the steps of DayNumber in reverse.
 */
#include "rules/calendar_date.h"

#include <cstdio>

namespace rules {
namespace {

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Reads `count` decimal digits at `at`, or −1.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<CalendarDate> ParseDate(std::string_view text) {
  // The size test comes first because the indexing here and in Digits has no bounds check of its
  // own.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const CalendarDate date{Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2)};
  // A part with a non-digit arrives as −1 and fails its lower bound. The month must be in range
  // before DaysIn uses it as an array index.
  if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1) return std::nullopt;
  if (date.day > DaysIn(date.year, date.month)) return std::nullopt;
  return date;
}

std::string FormatDate(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// The civil-from-days pair below is Howard Hinnant's public-domain algorithm: eras of 400
// years, each exactly 146097 days, with the year starting in March so February is last.
std::int64_t DayNumber(const CalendarDate& date) {
  const std::int64_t year = date.month <= 2 ? date.year - 1 : date.year;
  // Division truncates toward zero, so negative years are shifted to round down: year −1 falls in
  // era −1, not 0.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t month = date.month > 2 ? date.month - 3 : date.month + 9;
  // The fraction gives the days before a month counted from March: April is month 1, and 155 / 5 =
  // 31.
  const std::int64_t dayOfYear = (153 * month + 2) / 5 + date.day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // The constant moves day 0 to 1970-01-01: that date has era 4 and day of era 135080, and 584388
  // + 135080 − 719468 = 0.
  return era * 146097 + dayOfEra - 719468;
}

CalendarDate AddDays(const CalendarDate& date, std::int64_t days) {
  const std::int64_t z = DayNumber(date) + days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  // Takes the leap days out before dividing by 365. The last term matters on the era's final day:
  // 146096 gives 145999 / 365 = 399, where 146000 would give year 400.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t month = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * month + 2) / 5 + 1);
  const int civilMonth = static_cast<int>(month < 10 ? month + 3 : month - 9);
  const auto year = static_cast<int>(yearOfEra + era * 400 + (civilMonth <= 2 ? 1 : 0));
  return {year, civilMonth, day};
}

std::uint32_t DailySeed(const CalendarDate& date) {
  std::uint32_t hash = 2166136261u;
  // The seed depends on these exact characters, so a change to the prefix or the date format deals
  // different games for the same dates.
  for (const char c : "daily " + FormatDate(date)) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  // FNV-1a's last bytes reach only the low bits well; a finaliser spreads them.
  hash ^= hash >> 16;
  hash *= 0x7feb352du;
  hash ^= hash >> 15;
  hash *= 0x846ca68bu;
  hash ^= hash >> 16;
  return hash;
}

}  // namespace rules
