#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/calendar_date.h"

namespace rules {

/// The dates whose scored daily attempt has been taken, kept as runs of consecutive days.
/// Every question is asked with the local date of the moment: a clock set back or ahead
/// changes which date is asked about, never what was played, so it can neither grant a
/// second scored attempt for a date nor erase a streak.
class DailyBook {
 public:
  struct Run {
    CalendarDate first;
    std::int32_t days = 1;
    bool operator==(const Run&) const = default;
  };
  /// The oldest runs are dropped beyond this many, so the stored text stays small.
  static constexpr std::size_t kMaxRuns = 64;

  /// Reads the stored text ("2027-01-01+5,2027-02-10+1"). Entries that are not a date and a
  /// day count are skipped, and `ignored` (when given) counts them.
  [[nodiscard]] static DailyBook Parse(std::string_view text, int* ignored = nullptr);
  /// The stored text.
  [[nodiscard]] std::string Text() const;

  /// Whether the date's scored attempt has been taken.
  [[nodiscard]] bool Taken(const CalendarDate& date) const;
  /// Takes the date's scored attempt; false (and nothing changes) when it was taken: that
  /// game is played for fun.
  bool Take(const CalendarDate& date);
  /// Days in a row played as of `today`: the run holding today, or else the run that ended
  /// yesterday (today is still to play); 0 otherwise. Runs after today, played while the
  /// clock ran ahead, do not count.
  [[nodiscard]] std::int32_t Streak(const CalendarDate& today) const;
  [[nodiscard]] const std::vector<Run>& runs() const { return runs_; }

 private:
  void Insert(const CalendarDate& date);
  void Normalise();
  // Sorted by first day; runs neither overlap nor touch.
  std::vector<Run> runs_;
};

}  // namespace rules
