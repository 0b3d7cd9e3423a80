#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace engine {

/// Starting helper programs (the browser, the desktop's notifier) without a shell: the
/// arguments reach the program as they are, whatever characters they hold. The child reads
/// its standard input from /dev/null and starts with no signal blocked and SIGPIPE, SIGINT
/// and SIGTERM at their defaults, whatever the game has set for itself.
class ChildProcess {
 public:
  /// Starts `arguments[0]` (a path, or with `searchPath` a name looked up on PATH) with the
  /// arguments; the child's id, or -1 with the reason in `error`. The caller reaps it.
  static pid_t Spawn(const std::vector<std::string>& arguments, bool searchPath, std::string& error);
  /// Spawn, then reaps the child on a thread of its own, so no zombie is left however long
  /// it runs. False (with the reason in `error`) when it could not start.
  static bool SpawnDetached(const std::vector<std::string>& arguments, bool searchPath, std::string& error);
  /// Sets `name` to `value` in the game's own environment when the game was not given it,
  /// for the game alone: children leave it out and see the environment the game was given.
  /// Call before any thread starts; the environment is not safe to change under a reader.
  static void SetForThisProcessOnly(const char* name, const char* value);
};

}  // namespace engine
