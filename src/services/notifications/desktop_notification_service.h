#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/notifications/notification_service.h"

namespace game {

/// The desktop's local notifications service. Scheduled reminders are kept in the store
/// (key "LocalNotifications", one line per reminder), so they survive until cancelled.
/// While the game runs (in the background, as reminders only exist then) it looks once a
/// second for reminders whose time has come, shows each once as a desktop notification
/// (`notify-send` when it is on PATH, else a log line) and forgets it.
class DesktopNotificationService : public NotificationService,
                                   public std::enable_shared_from_this<DesktopNotificationService> {
 public:
  static constexpr const char* kStoreKey = "LocalNotifications";

  /// One kept reminder, due at a wall-clock time.
  struct Pending {
    std::int64_t dueAt = 0;  // seconds since the epoch
    ScheduledNotification notification;
  };

  /// The wall clock in seconds since the epoch (tests set another).
  std::function<std::int64_t()> clock;
  /// Shows one due reminder (tests set another).
  std::function<void(const std::string& title, const std::string& text)> present;
  /// Real seconds between two looks for due reminders.
  float pollSeconds = 1.f;

  DesktopNotificationService();

  void Schedule(const ScheduledNotification& notification) override;
  void CancelAll() override;

  /// The reminders kept in the store, in the order they were scheduled.
  [[nodiscard]] static std::vector<Pending> PendingNotifications();
  /// Shows and forgets every kept reminder that is due, earliest first; returns how many.
  int ShowDue();
  /// Shows a reminder on the desktop, or writes it to the log when it cannot.
  static void PresentOnDesktop(const std::string& title, const std::string& text);

 private:
  static void Store(const std::vector<Pending>& pending);
  void KeepLooking();

  bool looking_ = false;
};

}  // namespace game
