#include "rules/daily_book.h"

#include <gtest/gtest.h>

namespace rules {
namespace {

CalendarDate Day(const char* text) { return *ParseDate(text); }

TEST(DailyBook, OneScoredAttemptPerDateWhateverOrderTheClockShowsThem) {
  DailyBook book;
  EXPECT_TRUE(book.Take(Day("2027-01-05")));
  EXPECT_FALSE(book.Take(Day("2027-01-05"))) << "the same date twice";
  // The clock jumps ahead a year and back: both dates keep one attempt each.
  EXPECT_TRUE(book.Take(Day("2028-01-05")));
  EXPECT_FALSE(book.Take(Day("2027-01-05")));
  EXPECT_FALSE(book.Take(Day("2028-01-05")));
  EXPECT_TRUE(book.Take(Day("2027-01-06")));
  EXPECT_TRUE(book.Taken(Day("2027-01-06")));
  EXPECT_FALSE(book.Taken(Day("2027-01-07")));
}

TEST(DailyBook, StreakSurvivesAClockSetBackOrAheadAndBreaksOnAMissedDay) {
  DailyBook book;
  for (const char* day : {"2027-01-01", "2027-01-02", "2027-01-03", "2027-01-04", "2027-01-05"}) book.Take(Day(day));
  struct Case {
    const char* today;
    std::int32_t streak;
  };
  const Case cases[] = {
      {"2027-01-05", 5},  // played today
      {"2027-01-06", 5},  // today is still to play
      {"2027-01-07", 0},  // a day was missed
      {"2027-01-03", 5},  // the clock went back into the run: nothing is lost
      {"2026-12-31", 0},  // before the run: nothing to show, nothing stored changes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.today);
    EXPECT_EQ(book.Streak(Day(c.today)), c.streak);
  }
  // Played once while the clock ran a year ahead; back on the true date the streak goes on.
  book.Take(Day("2028-01-06"));
  EXPECT_EQ(book.Streak(Day("2027-01-06")), 5);
  book.Take(Day("2027-01-06"));
  EXPECT_EQ(book.Streak(Day("2027-01-06")), 6);
  EXPECT_EQ(book.Streak(Day("2028-01-06")), 1);
}

TEST(DailyBook, RunsJoinWhenTheGapBetweenThemIsFilled) {
  DailyBook book;
  book.Take(Day("2027-01-01"));
  book.Take(Day("2027-01-03"));
  ASSERT_EQ(book.runs().size(), 2u);
  book.Take(Day("2027-01-02"));
  EXPECT_EQ(book.runs(), (std::vector<DailyBook::Run>{{Day("2027-01-01"), 3}}));
  book.Take(Day("2026-12-31"));
  EXPECT_EQ(book.Text(), "2026-12-31+4");
}

TEST(DailyBook, StoredTextRoundTripsAndGarbageEntriesAreSkippedAndCounted) {
  struct Case {
    const char* stored;
    const char* kept;
    int ignored;
  };
  const Case cases[] = {
      {"", "", 0},
      {"2027-01-01+5,2027-02-10+1", "2027-01-01+5,2027-02-10+1", 0},
      {"2027-02-10+1,2027-01-01+5", "2027-01-01+5,2027-02-10+1", 0},  // any order
      {"2027-01-01+5,2027-01-04+4", "2027-01-01+7", 0},               // overlapping runs merge
      {"2027-01-01+5,2027-01-06+1", "2027-01-01+6", 0},               // touching runs merge
      {"yesterday", "", 1},
      {"2027-02-30+1,2027-01-01+2", "2027-01-01+2", 1},
      {"2027-01-01+0,2027-01-01+-3,2027-01-01+x,2027-01-01,2027-01-01+", "", 5},
      {"2027-01-01+99999999999", "", 1},
      {"9999-12-31+2", "", 1},  // would run past the last date the calendar writes
      {"2027-01-01+1,,2027-01-03+1", "2027-01-01+1,2027-01-03+1", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    int ignored = -1;
    const DailyBook book = DailyBook::Parse(c.stored, &ignored);
    EXPECT_EQ(book.Text(), c.kept);
    EXPECT_EQ(ignored, c.ignored);
    EXPECT_EQ(DailyBook::Parse(book.Text()).Text(), book.Text());
  }
}

TEST(DailyBook, KeepsOnlyTheNewestRuns) {
  DailyBook book;
  CalendarDate day{2027, 1, 1};
  for (std::size_t i = 0; i < DailyBook::kMaxRuns + 3; ++i, day = AddDays(day, 2)) book.Take(day);
  EXPECT_EQ(book.runs().size(), DailyBook::kMaxRuns);
  EXPECT_FALSE(book.Taken({2027, 1, 1})) << "the oldest run was dropped";
  EXPECT_TRUE(book.Taken(AddDays(day, -2)));
}

}  // namespace
}  // namespace rules
