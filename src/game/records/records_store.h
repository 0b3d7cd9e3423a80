#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "rules/daily_book.h"
#include "rules/replay.h"

namespace game {

/// The records in the settings store: for each kind of game the ten best ("records_" + kind
/// name) and the twenty newest ("replays_" + kind name), as replay lists; and the dates whose
/// daily attempt was taken ("daily_days"). Damaged stored entries are left out with one log
/// line per key; nothing stored is ever turned into a crash or a wrong record.
class RecordsStore {
 public:
  static constexpr std::size_t kBest = 10;
  static constexpr std::size_t kRecent = 20;

  /// Keeps a finished game among the newest of its kind and, when `scored`, in its best table
  /// if it ranks; both written in one transaction. Its rank in the best table, or −1.
  static int Keep(const rules::Replay& game, bool scored = true);
  [[nodiscard]] static std::vector<rules::Replay> Best(rules::ReplayKind kind);
  [[nodiscard]] static std::vector<rules::Replay> Recent(rules::ReplayKind kind);

  [[nodiscard]] static rules::DailyBook DailyDays();
  /// Takes the date's scored daily attempt; false when it was taken (the game is for fun).
  static bool TakeDailyAttempt(const rules::CalendarDate& date);
  /// Days in a row the daily was played, as of `today`.
  [[nodiscard]] static std::int32_t DailyStreak(const rules::CalendarDate& today);
  /// The best scored daily game's score, 0 before the first.
  [[nodiscard]] static std::int32_t DailyBest();
};

}  // namespace game
