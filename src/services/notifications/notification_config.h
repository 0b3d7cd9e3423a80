#pragma once

#include <cstdint>
#include <string>

namespace game {

/// The reminders' texts and times. The texts are looked up once per run, in the language of
/// that moment, the first time `Fill` is called.
struct NotificationConfig {
  static inline std::string NoticeTitle;
  static constexpr std::int32_t life_full_time = 4500;
  static inline std::string lift_full;
  static constexpr std::int32_t next_day_time = 86400;
  static inline std::string next_day_text;
  static constexpr std::int32_t day3_time = 259200;
  static inline std::string day3_text;
  static constexpr std::int32_t day7_time = 604800;
  static inline std::string day7_text;

  /// Looks the texts up unless that was done already in this run.
  static void Fill();
  /// Forgets the texts, so the next `Fill` looks them up again (tests).
  static void Reset();

 private:
  static inline bool filled = false;
};

}  // namespace game
