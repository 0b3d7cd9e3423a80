#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "engine/core/component.h"

namespace game {

/// Records in the store the dates on which the game was first and last opened
/// ("firstOpenedDate", "lastOpenedDate", in the desktop's date format). The first one
/// created is the one; a second removes its own object.
class DateTimeManager : public engine::Component {
 public:
  static inline DateTimeManager* instance = nullptr;

  /// Whole days between the previous opening and today.
  std::int32_t lastOpenedDays = 0;
  /// Where today's date comes from (the local calendar; tests set another).
  std::function<std::chrono::sys_days()> today;

  DateTimeManager();
  void Awake() override;
  /// `UpdateDateData`.
  void Start() override;
  void OnDestroy() override;

  /// Stores today under "firstOpenedDate" if none is there, counts the days since
  /// "lastOpenedDate" and stores today under it.
  void UpdateDateData();
};

}  // namespace game
