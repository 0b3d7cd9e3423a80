/*
 * Ties the reminders to the game's life cycle. Start cancels what an earlier run left, pausing or
 * quitting stores a new schedule through `service`, and resuming cancels it again.
 */
#include "services/notifications/notification.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/platform/player_prefs.h"
#include "services/notifications/desktop_notification_service.h"
#include "services/notifications/notification_config.h"

namespace game {
namespace {
constexpr engine::Color kSmallIconColor{1.f, 0.3f, 0.15f, 1.f};
}  // namespace

Notification::Notification() : service(std::make_shared<DesktopNotificationService>()) {}

void Notification::Awake() { instance = this; }

void Notification::Start() {
  if (service) service->CancelAll();
}

void Notification::OnDestroy() {
  if (instance == this) instance = nullptr;
}

bool Notification::RemindersOn() { return engine::PlayerPrefs::GetInt("Notice", 1) != 0; }

void Notification::OnApplicationPause(bool paused) {
  // With reminders off, neither pausing nor resuming touches those already stored.
  if (!RemindersOn()) return;
  if (paused) {
    SendNotification();
  } else {
    CleanNotification();
  }
}

void Notification::OnApplicationQuit() {
  if (RemindersOn()) SendNotification();
}

void Notification::SendNotification() {
  if (!service) return;
  // Must come before the schedule is handed over, since the texts are empty until the first fill.
  NotificationConfig::Fill();
  // The reminders are stored as one list: written once, not once per reminder.
  const engine::PlayerPrefs::Batch batch;
  // Quitting can follow a pause; cancelling first keeps the list at eight instead of sixteen.
  service->CancelAll();
  // Delays are in seconds from now: 4500 is 75 minutes, 86400 one day. Each text appears twice
  // with different delays, and the order of the rows does not matter because each carries its own
  // delay.
  const std::pair<std::int64_t, const std::string*> schedule[] = {
      {259200, &NotificationConfig::day3_text}, {604800, &NotificationConfig::day7_text},
      {4500, &NotificationConfig::lift_full},   {86400, &NotificationConfig::next_day_text},
      {150000, &NotificationConfig::day3_text}, {300000, &NotificationConfig::day7_text},
      {40000, &NotificationConfig::lift_full},  {20000, &NotificationConfig::next_day_text},
  };
  for (const auto& [delay, text] : schedule) {
    service->Schedule({NotificationConfig::NoticeTitle, *text, delay, kSmallIconColor});
  }
}

void Notification::CleanNotification() {
  if (service) service->CancelAll();
}

}  // namespace game
