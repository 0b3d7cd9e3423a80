/*
 * Checks the parsing, day counting and seeding of calendar dates. The tests use one another's
 * functions: the long walk formats and parses each date it passes, and the seed test steps through
 * its dates with AddDays. A fault in AddDays can therefore show up as a seed failure as well.
 */
#include "rules/calendar_date.h"

#include <gtest/gtest.h>

#include <set>

namespace rules {
namespace {

TEST(ParseDate, TakesOnlyDaysThatExistInTheExactLayout) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {
      {"2027-01-05", true},  {"2024-02-29", true},   {"2000-02-29", true},  {"0001-01-01", true},
      {"9999-12-31", true},  {"2023-02-29", false},  {"1900-02-29", false}, {"2027-04-31", false},
      {"2027-13-01", false}, {"2027-00-10", false},  {"2027-01-00", false}, {"0000-01-01", false},
      {"2027-1-05", false},  {"2027-01-05 ", false}, {"2027/01/05", false}, {"+027-01-05", false},
      {"", false},           {"2027-0a-05", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto date = ParseDate(c.text);
    EXPECT_EQ(date.has_value(), c.valid);
    if (date) {
      EXPECT_EQ(FormatDate(*date), c.text);
    }
  }
}

TEST(DayNumber, CountsEveryDayOnceAcrossMonthsLeapYearsAndCenturies) {
  EXPECT_EQ(DayNumber({1970, 1, 1}), 0);
  // 2000 is divisible by 400 and has a 29 February, so the distance is 2 days; 1900 is divisible
  // by 100 but not by 400, which gives 1.
  EXPECT_EQ(DayNumber({2000, 3, 1}) - DayNumber({2000, 2, 28}), 2);
  EXPECT_EQ(DayNumber({1900, 3, 1}) - DayNumber({1900, 2, 28}), 1);
  EXPECT_EQ(DayNumber({2028, 1, 1}) - DayNumber({2027, 1, 1}), 365);
  // Walking day by day over three centuries of both leap-year exceptions passes every
  // valid date exactly once, in order.
  CalendarDate date{1699, 1, 1};
  for (std::int64_t n = DayNumber(date); date.year < 2401; ++n) {
    ASSERT_EQ(DayNumber(date), n) << FormatDate(date);
    ASSERT_TRUE(ParseDate(FormatDate(date))) << FormatDate(date);
    const CalendarDate next = AddDays(date, 1);
    ASSERT_LT(date, next);
    date = next;
  }
  // Five days back from 5 January crosses a month and a year: 4, 3, 2, 1, then 31 December.
  EXPECT_EQ(AddDays({2027, 1, 5}, -5), (CalendarDate{2026, 12, 31}));
}

TEST(DailySeed, OneDateOneSeedAndNeighbouringDatesDiffer) {
  EXPECT_EQ(DailySeed({2027, 1, 5}), DailySeed(*ParseDate("2027-01-05")));
  std::set<std::uint32_t> seeds;
  for (int day = 0; day < 3650; ++day) seeds.insert(DailySeed(AddDays({2027, 1, 1}, day)));
  // The set drops duplicates, so a full count means that no two of these dates share a seed.
  EXPECT_EQ(seeds.size(), 3650u);
  // Pinned: the daily game of a date must deal the same pieces on every build and release.
  EXPECT_EQ(DailySeed({2027, 1, 5}), 2676546028u);
  EXPECT_EQ(DailySeed({2027, 1, 6}), 1007953496u);
}

}  // namespace
}  // namespace rules
