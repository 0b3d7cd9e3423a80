#pragma once

#include <string>

#include <sys/types.h>

namespace game {

/// Puts a notification on the desktop through the `notify-send` program, started without a
/// shell: title and text are passed as they are, whatever characters they hold.
class NotifySend {
 public:
  /// The full path of an executable file `name` in the folders of `pathVariable` (a PATH
  /// value); empty when there is none. Empty entries and relative folders are skipped.
  [[nodiscard]] static std::string FindOnPath(const std::string& name, const std::string& pathVariable);
  /// Starts `program` with the application name, then the title and the text; the child's
  /// id, or -1 (logged) when it could not start. The caller reaps it.
  static pid_t Spawn(const std::string& program, const std::string& title, const std::string& text);
  /// Shows the notification with `notify-send` found on PATH (reaped in the background);
  /// false when there is no such program or it could not start.
  static bool Show(const std::string& title, const std::string& text);
};

}  // namespace game
