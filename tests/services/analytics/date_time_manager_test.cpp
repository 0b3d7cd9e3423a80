/*
 * Runs the launch-date component in a stepped engine against in-memory preferences, then checks
 * the date text it stores. Build attaches a manager with a fixed today, and the dates are compared
 * and written when the engine steps, so a test seeds earlier dates before the step and reads
 * results after it. The two format tests call DeviceDateFormat directly and need no engine.
 */
#include "services/analytics/date_time_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/player_prefs.h"
#include "services/analytics/device_date_format.h"

namespace game::testing {
namespace {

using std::chrono::sys_days;

// The day is above 12, so text with day and month swapped could not pass for a real date.
constexpr sys_days kToday{std::chrono::year{2026} / 12 / 23};

class DateTimeManagerTest : public ::testing::Test {
 protected:
  // Preferences are reached through static calls and outlive a fixture, so each test starts by
  // emptying them.
  DateTimeManagerTest() {
    engine::PlayerPrefs::UseMemory();
    engine::PlayerPrefs::DeleteAll();
  }

  DateTimeManager* Build(const std::string& name = "DateTimeManager") {
    auto* manager = engine.scene().CreateRoot(name)->AddComponent<DateTimeManager>();
    // Must be replaced before the first step, which is when the component asks for the date.
    manager->today = [] { return kToday; };
    return manager;
  }

  engine::Engine engine{std::make_unique<engine::VirtualBackend>()};
};

TEST_F(DateTimeManagerTest, TheFirstLaunchStoresTheSameDateUnderBothKeys) {
  DateTimeManager* manager = Build();
  engine.Step();
  const std::string today = DeviceDateFormat::Format(kToday);
  EXPECT_EQ(engine::PlayerPrefs::GetString("firstOpenedDate"), today);
  EXPECT_EQ(engine::PlayerPrefs::GetString("lastOpenedDate"), today);
  EXPECT_EQ(manager->lastOpenedDays, 0);
}

TEST_F(DateTimeManagerTest, ALaterLaunchCountsTheDaysAndKeepsTheFirstDate) {
  // The gaps differ on purpose: a count taken from the first date would give 400, not 3.
  const std::string first = DeviceDateFormat::Format(kToday - std::chrono::days{400});
  engine::PlayerPrefs::SetString("firstOpenedDate", first);
  engine::PlayerPrefs::SetString("lastOpenedDate", DeviceDateFormat::Format(kToday - std::chrono::days{3}));
  DateTimeManager* manager = Build();
  engine.Step();
  EXPECT_EQ(manager->lastOpenedDays, 3);
  EXPECT_EQ(engine::PlayerPrefs::GetString("firstOpenedDate"), first);
  EXPECT_EQ(engine::PlayerPrefs::GetString("lastOpenedDate"), DeviceDateFormat::Format(kToday));
}

TEST_F(DateTimeManagerTest, AnEmptyFirstDateIsWrittenAndAnUnreadableLastDateCountsAsToday) {
  engine::PlayerPrefs::SetString("firstOpenedDate", "");
  engine::PlayerPrefs::SetString("lastOpenedDate", "yesterday-ish");
  DateTimeManager* manager = Build();
  engine.Step();
  EXPECT_EQ(manager->lastOpenedDays, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetString("firstOpenedDate"), DeviceDateFormat::Format(kToday));
  EXPECT_EQ(engine::PlayerPrefs::GetString("lastOpenedDate"), DeviceDateFormat::Format(kToday));
}

TEST_F(DateTimeManagerTest, ASecondManagerRemovesItsOwnObject) {
  DateTimeManager* first = Build();
  // The Ref turns false once its object is destroyed, where a raw pointer would dangle.
  engine::Ref<engine::GameObject> second = Build("SecondDateTimeManager")->gameObject();
  engine.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(DateTimeManager::instance, first);
}

TEST(DeviceDateFormatTest, TheCLocaleWritesMonthDayYearAtMidnight) {
  const char* saved = std::getenv("LC_ALL");
  // Copied because setenv may invalidate the text getenv returned; afterwards the old pointer is
  // only tested for null.
  const std::string previous = saved ? saved : "";
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(DeviceDateFormat::Format(kToday), "12/23/2026 00:00:00");
  EXPECT_EQ(DeviceDateFormat::Format(sys_days{std::chrono::year{2024} / 2 / 29}), "02/29/2024 00:00:00");
  if (saved) {
    setenv("LC_ALL", previous.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
}

TEST(DeviceDateFormatTest, WrittenDatesReadBackAndOthersDoNot) {
  for (const sys_days date : {kToday, sys_days{std::chrono::year{2024} / 2 / 29},
                              sys_days{std::chrono::year{2027} / 1 / 1}, sys_days{std::chrono::year{1999} / 12 / 31}}) {
    SCOPED_TRACE(DeviceDateFormat::Format(date));
    EXPECT_EQ(DeviceDateFormat::Parse(DeviceDateFormat::Format(date)), date);
  }
  // The last two have the right shape but name no calendar day. 30 February must give nullopt, not
  // roll over to 2 March.
  for (const std::string text : {"", "yesterday", "13/01/2026 00:00:00", "02/30/2026 00:00:00"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(DeviceDateFormat::Parse(text), std::nullopt);
  }
}

}  // namespace
}  // namespace game::testing
