#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "rules/calendar_date.h"
#include "rules/replay.h"

namespace game {

/// The daily game: a plain game whose pieces come from the local date's seed, the same for
/// every player. The first game of a date is its scored attempt; more games that day are
/// played for fun. The game recorder keeps a finished daily game among the daily's replays,
/// and in its records table when scored. The main screen's card shows the streak and the
/// best through the stored "daily_streak" and "daily_best".
class DailyChallenge : public engine::Component {
 public:
  static inline DailyChallenge* instance = nullptr;
  /// The date `--date` sets in place of the local clock's.
  static inline std::optional<rules::CalendarDate> dateOverride;
  static constexpr const char* kStreakKey = "daily_streak";
  static constexpr const char* kBestKey = "daily_best";

  /// The card's calendar leaf, showing today's day of the month.
  engine::Ref<engine::Text> dayLabel;

  /// Today's local date, or the override.
  [[nodiscard]] static rules::CalendarDate Today();

  void Awake() override;
  void OnDestroy() override;
  /// Shows today's day, streak and best.
  void Start() override;

  /// Makes the games the screen opens today's daily game; takes today's scored attempt when
  /// it is still there. The caller opens the game.
  void Arm();
  /// A daily game of `date` resumed after a relaunch: armed again as it was, its attempt
  /// scored or for fun as stored (the attempt was taken when it first opened).
  void Resume(const rules::CalendarDate& date, bool scored);
  /// The games the screen opens are ordinary again.
  void Disarm();
  [[nodiscard]] bool armed() const { return armed_; }
  /// The date of the daily game armed.
  [[nodiscard]] const rules::CalendarDate& date() const { return date_; }
  /// Whether the game being played is the date's scored attempt.
  [[nodiscard]] bool scored() const { return scored_; }
  /// The game on the screen is a daily game played again for fun: it counts in no
  /// statistics and keeps no best.
  [[nodiscard]] static bool PlayingForFun();
  /// The game on the screen is a daily game: its best is the daily's own.
  [[nodiscard]] static bool PlayingDaily();
  /// The scored attempt was started over: the date's pieces are known, so the new game is
  /// for fun, as one opened from the card again would be.
  void Restarted() { scored_ = false; }
  /// A daily game ended and was kept: the best follows a scored one that `counts` (a game a
  /// hint helped does not), and the next game of the day is for fun.
  void Finished(const rules::Replay& game, bool counts = true);
  /// The replay of the daily game that ended last (empty before the first).
  [[nodiscard]] const std::optional<rules::Replay>& lastGame() const { return lastGame_; }
  /// The one line a player shares: "Tessaro daily 2027-01-05: 4210" in their language.
  [[nodiscard]] static std::string ShareText(const rules::Replay& game);

 private:
  void ShowStreakAndBest();

  bool armed_ = false;
  bool scored_ = false;
  rules::CalendarDate date_;
  std::optional<rules::Replay> lastGame_;
};

}  // namespace game
