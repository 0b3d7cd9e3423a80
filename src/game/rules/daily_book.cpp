/*
 * Holds a set of days as sorted runs with at least one free day between neighbours. Parse restores
 * that order once after reading, and Insert maintains it for one day at a time, so Streak can stop
 * at the first run that fits. Comparisons use day numbers, which makes month and year ends
 * ordinary steps.
 */
#include "rules/daily_book.h"

#include <algorithm>
#include <charconv>

namespace rules {
namespace {

// A streak longer than any calendar allows marks a damaged entry.
constexpr std::int32_t kMaxRunDays = 1'000'000;

std::int64_t LastDay(const DailyBook::Run& run) { return DayNumber(run.first) + run.days - 1; }

}  // namespace

DailyBook DailyBook::Parse(std::string_view text, int* ignored) {
  DailyBook book;
  int bad = 0;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    // Without a comma the count is npos, and the whole remaining text is the entry.
    const std::string_view entry = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    const std::size_t plus = entry.find('+');
    const auto first = ParseDate(entry.substr(0, plus));
    std::int32_t days = 0;
    bool good = first.has_value() && plus != std::string_view::npos && plus + 1 < entry.size();
    if (good) {
      const char* end = entry.data() + entry.size();
      const auto [at, error] = std::from_chars(entry.data() + plus + 1, end, days);
      // The whole number must be used up, and the run must end by 9999-12-31, so its last day
      // still has a four-digit year.
      good = error == std::errc{} && at == end && days >= 1 && days <= kMaxRunDays &&
             DayNumber(*first) + days - 1 <= DayNumber({9999, 12, 31});
    }
    if (!good) {
      ++bad;
      continue;
    }
    book.runs_.push_back(Run{*first, days});
  }
  book.Normalise();
  if (ignored) *ignored = bad;
  return book;
}

std::string DailyBook::Text() const {
  std::string text;
  for (const Run& run : runs_) {
    if (!text.empty()) text += ',';
    text += FormatDate(run.first) + '+' + std::to_string(run.days);
  }
  return text;
}

bool DailyBook::Taken(const CalendarDate& date) const {
  const std::int64_t day = DayNumber(date);
  return std::any_of(runs_.begin(), runs_.end(),
                     [day](const Run& run) { return day >= DayNumber(run.first) && day <= LastDay(run); });
}

bool DailyBook::Take(const CalendarDate& date) {
  if (Taken(date)) return false;
  Insert(date);
  return true;
}

std::int32_t DailyBook::Streak(const CalendarDate& today) const {
  const std::int64_t day = DayNumber(today);
  for (const Run& run : runs_) {
    // The extra day admits a run that ended yesterday. A run of 5 from 2027-01-01 still gives 5 on
    // 6 January and no longer counts on the 7th.
    if (day >= DayNumber(run.first) && day <= LastDay(run) + 1) return run.days;
  }
  return 0;
}

void DailyBook::Normalise() {
  std::sort(runs_.begin(), runs_.end(), [](const Run& a, const Run& b) { return a.first < b.first; });
  std::vector<Run> merged;
  for (const Run& run : runs_) {
    // The extra day also joins runs that merely touch: 2027-01-01+5 and 2027-01-06+2 become one
    // run of 7.
    if (!merged.empty() && DayNumber(run.first) <= LastDay(merged.back()) + 1) {
      // A later start may still end earlier: 2027-01-03+1 inside 2027-01-01+5 must not shorten it.
      const std::int64_t last = std::max(LastDay(merged.back()), LastDay(run));
      merged.back().days = static_cast<std::int32_t>(last - DayNumber(merged.back().first) + 1);
    } else {
      merged.push_back(run);
    }
  }
  // The oldest runs are at the front after the sort.
  if (merged.size() > kMaxRuns) merged.erase(merged.begin(), merged.end() - kMaxRuns);
  runs_ = std::move(merged);
}

void DailyBook::Insert(const CalendarDate& date) {
  const std::int64_t day = DayNumber(date);
  // With the runs sorted, only this one and the one before it can touch the day.
  auto next = std::find_if(runs_.begin(), runs_.end(), [day](const Run& run) { return DayNumber(run.first) > day; });
  const bool joinsPrevious = next != runs_.begin() && LastDay(*std::prev(next)) >= day - 1;
  const bool joinsNext = next != runs_.end() && DayNumber(next->first) == day + 1;
  if (joinsPrevious && LastDay(*std::prev(next)) >= day) return;  // already in it
  if (joinsPrevious && joinsNext) {
    // The day fills a one-day gap: runs of 5 and 2 become 5 + 1 + 2 = 8. The length is read before
    // the erase removes that run.
    std::prev(next)->days += 1 + next->days;
    runs_.erase(next);
  } else if (joinsPrevious) {
    std::prev(next)->days += 1;
  } else if (joinsNext) {
    next->first = date;
    next->days += 1;
  } else {
    // Inserting before the first later run keeps the order; at the end this appends.
    runs_.insert(next, Run{date, 1});
  }
  if (runs_.size() > kMaxRuns) runs_.erase(runs_.begin());
}

}  // namespace rules
