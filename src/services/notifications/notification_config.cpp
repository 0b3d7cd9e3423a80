/*
 * Caches the localized reminder texts in static members shared by all callers. Once filled, they
 * stay as they are, even if the language changes, until `Reset` clears them.
 */
#include "services/notifications/notification_config.h"

#include "game/common/localized_text.h"

namespace game {

void NotificationConfig::Fill() {
  if (filled) return;
  NoticeTitle = LocalizedText("NoticeTitle");
  lift_full = LocalizedText("Notice01");
  next_day_text = LocalizedText("Notice02");
  day3_text = LocalizedText("Notice03");
  day7_text = LocalizedText("Notice04");
  filled = true;
}

void NotificationConfig::Reset() {
  NoticeTitle.clear();
  lift_full.clear();
  next_day_text.clear();
  day3_text.clear();
  day7_text.clear();
  filled = false;
}

}  // namespace game
