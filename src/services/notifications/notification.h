#pragma once

#include <memory>

#include "engine/core/component.h"
#include "services/notifications/notification_service.h"

namespace game {

/// Reminders that invite the player back: whenever the game goes to the background or
/// quits, the pending ones are replaced by a fixed schedule of eight; when it comes back or
/// starts, they are cancelled. The store's "Notice" (1 when absent) at 0 switches the
/// pausing and resuming off (the cancel at start still runs).
class Notification : public engine::Component {
 public:
  static inline Notification* instance = nullptr;

  /// The notifications service: the desktop's unless another is put here before the
  /// component starts.
  std::shared_ptr<NotificationService> service;

  Notification();
  void Awake() override;
  /// Cancels every pending reminder.
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  /// Cancels the pending reminders and schedules the eight.
  void SendNotification();
  /// Cancels the pending reminders.
  void CleanNotification();

 private:
  [[nodiscard]] static bool RemindersOn();
};

}  // namespace game
