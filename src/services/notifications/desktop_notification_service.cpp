/*
 * Keeps reminders as lines of text in the player preferences and shows them when due. Scheduling
 * reads the whole list, adds an entry, writes it back and makes sure a look is posted. Each look
 * parses the list again, splits it into due and waiting, stores the waiting ones and presents the
 * rest, then posts the next look while reminders remain. The store holds the only copy of the
 * list; `looking_` tells whether a look is already posted.
 */
#include "services/notifications/desktop_notification_service.h"

#include <algorithm>
#include <chrono>
#include <locale>
#include <sstream>

#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "services/notifications/notify_send.h"
#include "services/service_dispatcher.h"

namespace game {
namespace {

// Tabs separate the fields of a line and newlines the lines, so both are escaped.
std::string Escape(const std::string& text) {
  std::string out;
  for (const char c : text) {
    // The backslash is escaped too, or a text that really contains a backslash and a "t" would
    // come back as a tab.
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

// Undoes `Escape` from left to right, taking the character after a backslash together with it: two
// backslashes and a "t" give one backslash and a "t", not a tab. A single backslash at the very
// end is kept.
std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
  }
  return out;
}

// Keeps empty fields, a last one included (a reminder may have an empty text).
std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t at = line.find(separator); at != std::string::npos; at = line.find(separator, start)) {
    fields.push_back(line.substr(start, at - start));
    start = at + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

std::int64_t SystemSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

DesktopNotificationService::DesktopNotificationService() : clock(&SystemSeconds), present(&PresentOnDesktop) {}

void DesktopNotificationService::Schedule(const ScheduledNotification& notification) {
  std::vector<Pending> pending = PendingNotifications();
  // The delay becomes a fixed time here: with the clock at 1000, a delay of 4500 is stored as
  // 5500.
  pending.push_back({clock() + notification.delaySeconds, notification});
  Store(pending);
  KeepLooking();
}

// A look already posted is not called off; it finds an empty list and posts no further one.
void DesktopNotificationService::CancelAll() { engine::PlayerPrefs::DeleteKey(kStoreKey); }

std::vector<DesktopNotificationService::Pending> DesktopNotificationService::PendingNotifications() {
  std::vector<Pending> pending;
  for (const std::string& line : Split(engine::PlayerPrefs::GetString(kStoreKey), '\n')) {
    const std::vector<std::string> fields = Split(line, '\t');
    // The stored text ends in a newline, so the last piece is empty; it has one field and is
    // dropped here, as is an absent list.
    if (fields.size() != 7) continue;
    std::istringstream numbers(fields[0] + " " + fields[1] + " " + fields[2] + " " + fields[3] + " " + fields[4]);
    // Reading and writing both use the classic locale, so a global locale with a decimal comma
    // cannot change the number format.
    numbers.imbue(std::locale::classic());
    Pending entry;
    engine::Color& tint = entry.notification.smallIconColor;
    if (!(numbers >> entry.dueAt >> tint.r >> tint.g >> tint.b >> tint.a)) continue;
    entry.notification.title = Unescape(fields[5]);
    entry.notification.text = Unescape(fields[6]);
    pending.push_back(std::move(entry));
  }
  return pending;
}

void DesktopNotificationService::Store(const std::vector<Pending>& pending) {
  if (pending.empty()) {
    engine::PlayerPrefs::DeleteKey(kStoreKey);
    return;
  }
  std::ostringstream out;
  out.imbue(std::locale::classic());
  for (const Pending& entry : pending) {
    const engine::Color& tint = entry.notification.smallIconColor;
    out << entry.dueAt << '\t' << tint.r << '\t' << tint.g << '\t' << tint.b << '\t' << tint.a << '\t'
        << Escape(entry.notification.title) << '\t' << Escape(entry.notification.text) << '\n';
  }
  engine::PlayerPrefs::SetString(kStoreKey, out.str());
}

int DesktopNotificationService::ShowDue() {
  const std::int64_t now = clock();
  std::vector<Pending> waiting;
  std::vector<Pending> due;
  // A reminder due exactly now counts as due.
  for (Pending& entry : PendingNotifications()) (entry.dueAt <= now ? due : waiting).push_back(std::move(entry));
  if (due.empty()) return 0;
  // Several may have come due while the desktop slept: the earliest goes first.
  std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.dueAt < b.dueAt; });
  // Forgotten before it is shown, so a reminder is never shown twice.
  Store(waiting);
  for (const Pending& entry : due) present(entry.notification.title, entry.notification.text);
  return static_cast<int>(due.size());
}

void DesktopNotificationService::PresentOnDesktop(const std::string& title, const std::string& text) {
  if (!NotifySend::Show(title, text)) engine::LogInfo("services", "reminder: {}: {}", title, text);
}

void DesktopNotificationService::KeepLooking() {
  // Only one look may be posted at a time, or every `Schedule` would start another chain of looks.
  if (looking_) return;
  looking_ = true;
  // The posted look does not keep the service alive; if the service is gone by then, it does
  // nothing. This needs the service to be owned by a `shared_ptr`, as otherwise the weak pointer
  // is empty and no reminder is shown.
  std::weak_ptr<DesktopNotificationService> weak = weak_from_this();
  ServiceDispatcher::Post(pollSeconds, [weak] {
    const std::shared_ptr<DesktopNotificationService> self = weak.lock();
    if (!self) return;
    // Cleared first, because `KeepLooking` returns at once while the flag is set and the chain
    // would stop after one look.
    self->looking_ = false;
    self->ShowDue();
    if (!PendingNotifications().empty()) self->KeepLooking();
  });
}

}  // namespace game
