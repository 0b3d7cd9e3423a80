#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace game {

/// One reminder handed to the notifications service.
struct ScheduledNotification {
  std::string title;
  std::string text;
  /// Seconds from now until it is due.
  std::int64_t delaySeconds = 0;
  /// Tint of the small icon (the icon itself is the service's default).
  engine::Color smallIconColor = engine::Color::white();
};

/// What the game asks of a local notifications service. Main thread only; results are not
/// reported.
class NotificationService {
 public:
  virtual ~NotificationService() = default;
  virtual void Schedule(const ScheduledNotification& notification) = 0;
  /// Cancels every notification this game scheduled and that has not been shown yet.
  virtual void CancelAll() = 0;
};

}  // namespace game
