/*
 * Keeps the first and last opening dates as text in PlayerPrefs and derives the days since the
 * previous opening. Awake settles which instance counts, and Start runs the update for that one
 * alone.
 */
#include "services/analytics/date_time_manager.h"

#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "services/analytics/device_date_format.h"

namespace game {

DateTimeManager::DateTimeManager() : today(&DeviceDateFormat::Today) {}

void DateTimeManager::Awake() {
  if (instance && instance != this) {
    if (engine::Engine* engine = engine::Engine::current()) engine->scene().Destroy(gameObject());
    return;
  }
  instance = this;
}

void DateTimeManager::Start() {
  // A duplicate must not update: a second pass would read the date just stored and count 0 days.
  if (instance == this) UpdateDateData();
}

void DateTimeManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void DateTimeManager::UpdateDateData() {
  const std::chrono::sys_days now = today();
  const std::string todayText = DeviceDateFormat::Format(now);
  if (engine::PlayerPrefs::GetString("firstOpenedDate").empty())
    engine::PlayerPrefs::SetString("firstOpenedDate", todayText);

  // Starting from today makes a missing or unreadable date count as 0 days.
  std::chrono::sys_days last = now;
  if (const std::string stored = engine::PlayerPrefs::GetString("lastOpenedDate"); !stored.empty()) {
    if (const std::optional<std::chrono::sys_days> read = DeviceDateFormat::Parse(stored)) {
      last = *read;
    } else {
      // Written under another date format, or damaged: counted as today.
      engine::LogWarning("services", "the last opening date '{}' does not read as a date", stored);
    }
  }
  // Counted before today overwrites the stored date: 12/20/2026 read on 12/23/2026 gives 3. A
  // clock set back gives a negative count.
  lastOpenedDays = static_cast<std::int32_t>((now - last).count());
  engine::PlayerPrefs::SetString("lastOpenedDate", todayText);
}

}  // namespace game
