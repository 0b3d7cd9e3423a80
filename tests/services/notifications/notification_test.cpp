/*
 * Takes the reminders component through start, pause, resume and quit, and checks what the desktop
 * service holds or shows. The component schedules and cancels through the service, which keeps
 * pending reminders in the player preferences and presents them once the clock reaches their due
 * time. The fixture supplies that clock and records presented reminders in a list, so days pass
 * without waiting. Build must be followed by an engine step before pausing or quitting, because
 * the component starts in that frame.
 */
#include "services/notifications/notification.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/player_prefs.h"
#include "game/common/localized_text.h"
#include "services/notifications/desktop_notification_service.h"

namespace game::testing {
namespace {

using Pending = DesktopNotificationService::Pending;

/// The reminders component on the desktop service, with a wall clock and a desktop of the
/// test's own.
class NotificationTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kStart = 1'800'000'000;

  NotificationTest() {
    engine::PlayerPrefs::UseMemory();
    engine::PlayerPrefs::DeleteAll();
    // Reads the member at each call, so a later change to now takes effect without replacing the
    // clock.
    desktop->clock = [this] { return now; };
    desktop->present = [this](const std::string& title, const std::string& text) { shown.emplace_back(title, text); };
  }

  /// Builds the component; its start runs in the next frame.
  void Build() {
    // The service is handed over before the next frame, so the cancel that runs at start already
    // goes to this one.
    notification = engine.scene().CreateRoot("Notification")->AddComponent<Notification>();
    notification->service = desktop;
  }
  /// A reminder left over from an earlier run.
  void LeaveOneFromEarlier() { desktop->Schedule({"Earlier", "left over", 60, {}}); }

  /// Moves the wall clock and lets the service have its look.
  void Wait(std::int64_t seconds) {
    // Two clocks are at work: the wall clock jumps by the full amount and decides what is due,
    // while the engine runs just 1.1 seconds, enough for the service to check.
    now += seconds;
    engine.Advance(1.1);
  }

  // Gives the due times relative to a moment, in stored order, which is the order of scheduling
  // and not of falling due.
  [[nodiscard]] static std::vector<std::int64_t> Delays(std::int64_t from) {
    std::vector<std::int64_t> delays;
    for (const Pending& p : DesktopNotificationService::PendingNotifications()) delays.push_back(p.dueAt - from);
    return delays;
  }

  engine::Engine engine{std::make_unique<engine::VirtualBackend>()};
  std::shared_ptr<DesktopNotificationService> desktop = std::make_shared<DesktopNotificationService>();
  Notification* notification = nullptr;
  std::int64_t now = kStart;
  std::vector<std::pair<std::string, std::string>> shown;
};

TEST_F(NotificationTest, StartingCancelsWhatAnEarlierRunLeft) {
  LeaveOneFromEarlier();
  Build();
  // Still one here, since adding the component does not yet start it; the cancel comes with the
  // step.
  ASSERT_EQ(DesktopNotificationService::PendingNotifications().size(), 1u);
  engine.Step();
  EXPECT_TRUE(DesktopNotificationService::PendingNotifications().empty());
}

TEST_F(NotificationTest, GoingToTheBackgroundSchedulesTheEightInOrder) {
  Build();
  engine.Step();
  engine.SendPause(true);
  // In seconds: 259200 is three days, 604800 seven days, 4500 is 75 minutes and 86400 one day. The
  // last entry is the second to fall due, so the list is plainly not sorted by time.
  EXPECT_EQ(Delays(kStart), (std::vector<std::int64_t>{259200, 604800, 4500, 86400, 150000, 300000, 40000, 20000}));
  const std::string day3 = LocalizedText("Notice03"), day7 = LocalizedText("Notice04"),
                    life = LocalizedText("Notice01"), nextDay = LocalizedText("Notice02");
  std::vector<std::string> texts;
  for (const Pending& p : DesktopNotificationService::PendingNotifications()) {
    texts.push_back(p.notification.text);
    EXPECT_EQ(p.notification.title, LocalizedText("NoticeTitle"));
    EXPECT_EQ(p.notification.smallIconColor, (engine::Color{1.f, 0.3f, 0.15f, 1.f}));
  }
  // The four texts repeat in the same order for the second half, so the 150000 second reminder
  // carries the same text as the three day one.
  EXPECT_EQ(texts, (std::vector<std::string>{day3, day7, life, nextDay, day3, day7, life, nextDay}));
}

TEST_F(NotificationTest, LeavingTwiceSchedulesEightRemindersNotSixteen) {
  Build();
  engine.Step();
  engine.SendPause(true);
  // The shift tells the two schedules apart: a first entry surviving from the earlier pause would
  // read 259100 from the new moment instead of 259200.
  now += 100;
  engine.SendPause(true);
  EXPECT_EQ(Delays(kStart + 100).size(), 8u);
  EXPECT_EQ(Delays(kStart + 100).front(), 259200) << "the second leave replaced the first schedule";
  // Quitting after a pause replaces the schedule as well, so the count stays at eight.
  engine.RequestQuit();
  EXPECT_EQ(DesktopNotificationService::PendingNotifications().size(), 8u);
}

TEST_F(NotificationTest, QuittingSchedulesThemAndTheyStayInTheStore) {
  Build();
  engine.Step();
  engine.RequestQuit();
  EXPECT_EQ(Delays(kStart).size(), 8u);
  // The store outlives the component, which is how a later start can find and cancel these
  // reminders.
  EXPECT_TRUE(engine::PlayerPrefs::HasKey(DesktopNotificationService::kStoreKey));
}

TEST_F(NotificationTest, ComingBackWithinTheFirstReminderShowsNoneAndLeavesNonePending) {
  Build();
  engine.Step();
  engine.SendPause(true);
  // One second short of the earliest reminder, at 4500.
  Wait(4499);
  EXPECT_TRUE(shown.empty());
  engine.SendPause(false);
  EXPECT_TRUE(DesktopNotificationService::PendingNotifications().empty());
  // Goes past the longest delay, 604800, so a reminder that had survived the resume would be shown
  // now.
  Wait(700000);
  EXPECT_TRUE(shown.empty());
}

TEST_F(NotificationTest, ADueReminderInTheBackgroundIsShownOnce) {
  Build();
  engine.Step();
  engine.SendPause(true);
  // Lands exactly on the due time, which already counts as due.
  Wait(4500);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], std::make_pair(LocalizedText("NoticeTitle"), LocalizedText("Notice01")));
  // Two further checks show that a presented reminder has left the store. They also bring the
  // elapsed time to 4502, which the longer wait below subtracts to land on 86400 exactly.
  Wait(1);
  Wait(1);
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(DesktopNotificationService::PendingNotifications().size(), 7u);

  // A day away: the reminders at 20000, 40000 and 86400 seconds are due together.
  Wait(86400 - 4502);
  // One from before plus three new ones. They were scheduled as 86400, 40000, 20000, so showing
  // them in due order takes a sort by time.
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[1].second, LocalizedText("Notice02")) << "earliest first: 20000 s";
  EXPECT_EQ(shown[2].second, LocalizedText("Notice01")) << "40000 s";
  EXPECT_EQ(shown[3].second, LocalizedText("Notice02")) << "86400 s";
  // Four reminders are still pending, from 150000 to 604800 seconds; the resume must drop them
  // before the long wait.
  engine.SendPause(false);
  Wait(700000);
  EXPECT_EQ(shown.size(), 4u);
}

TEST_F(NotificationTest, WithNoticeOffPauseResumeAndQuitTouchNothingButStartStillCancels) {
  engine::PlayerPrefs::SetInt("Notice", 0);
  LeaveOneFromEarlier();
  Build();
  engine.Step();
  EXPECT_TRUE(DesktopNotificationService::PendingNotifications().empty()) << "the cancel at start runs";

  // This one serves as a probe: a resume that cancelled would leave zero, and a pause that
  // scheduled would leave more than one.
  LeaveOneFromEarlier();
  for (const bool paused : {true, false, true}) {
    SCOPED_TRACE(paused);
    engine.SendPause(paused);
    EXPECT_EQ(DesktopNotificationService::PendingNotifications().size(), 1u);
  }
  engine.RequestQuit();
  EXPECT_EQ(DesktopNotificationService::PendingNotifications().size(), 1u);
}

TEST(DesktopNotificationServiceTest, KeepsAnyTextAsItWasScheduled) {
  engine::PlayerPrefs::UseMemory();
  DesktopNotificationService service;
  service.clock = [] { return std::int64_t{1000}; };
  // Tabs, line breaks and backslashes could clash with the separators or escapes of a text store.
  // The second title holds a backslash followed by the letter t, which must not come back as a
  // tab. Empty and non-ASCII texts must survive too.
  const std::vector<ScheduledNotification> scheduled{
      {"Title\twith tab", "line one\nline two", 5, {0.25f, 0.5f, 0.75f, 1.f}},
      {"back\\slash \\t", "", 7, {1.f, 0.3f, 0.15f, 1.f}},
      {"", "ünïcødé — 日本語", 9, {}},
  };
  for (const ScheduledNotification& n : scheduled) service.Schedule(n);
  const std::vector<Pending> pending = DesktopNotificationService::PendingNotifications();
  ASSERT_EQ(pending.size(), scheduled.size());
  for (std::size_t i = 0; i < pending.size(); ++i) {
    SCOPED_TRACE(i);
    // The stored time is absolute: with the clock at 1000, a delay of 5 gives 1005.
    EXPECT_EQ(pending[i].dueAt, 1000 + scheduled[i].delaySeconds);
    EXPECT_EQ(pending[i].notification.title, scheduled[i].title);
    EXPECT_EQ(pending[i].notification.text, scheduled[i].text);
    EXPECT_EQ(pending[i].notification.smallIconColor, scheduled[i].smallIconColor);
  }
  service.CancelAll();
  EXPECT_TRUE(DesktopNotificationService::PendingNotifications().empty());
}

}  // namespace
}  // namespace game::testing
