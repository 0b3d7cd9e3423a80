#pragma once

#include <string>
#include <string_view>

#include "engine/core/format.h"

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Silent = 4 };

/// The one logger of the program. Each layer passes its category ("engine", "game"...).
/// Quiet by default (warnings and errors only); `--verbose` lowers the threshold to Debug.
/// Safe from any thread: each line comes out whole, in one order on stderr and in the file.
class Log {
 public:
  static void SetLevel(LogLevel level);
  [[nodiscard]] static LogLevel Level();
  /// Also append every line to this file (empty path: stderr only).
  static void SetFile(const std::string& path);
  /// For a run started from the desktop, where nobody reads stderr: when stderr is not a
  /// terminal, appends the log to `<folder>/tessaro.log` (the folder made if needed), first
  /// the lines written since the start, then every line. A log grown over 1 MiB is moved to
  /// `tessaro.log.1` first. With stderr on a terminal nothing changes. Returns whether a
  /// file is open now.
  static bool OpenDesktopFile(const std::string& folder);
  /// Whether stderr is a terminal (isatty).
  [[nodiscard]] static bool StderrIsTerminal();
  static void Write(LogLevel level, std::string_view category, std::string_view message);
  /// Lines written since start (or the last reset), per level; tests use it to see that a
  /// fault was logged.
  [[nodiscard]] static int Count(LogLevel level);
  static void ResetCounts();
};

template <class... Args>
void LogDebug(std::string_view category, std::string_view fmt, const Args&... args) {
  if (Log::Level() <= LogLevel::Debug) Log::Write(LogLevel::Debug, category, Format(fmt, args...));
}
template <class... Args>
void LogInfo(std::string_view category, std::string_view fmt, const Args&... args) {
  if (Log::Level() <= LogLevel::Info) Log::Write(LogLevel::Info, category, Format(fmt, args...));
}
template <class... Args>
void LogWarning(std::string_view category, std::string_view fmt, const Args&... args) {
  Log::Write(LogLevel::Warning, category, Format(fmt, args...));
}
template <class... Args>
void LogError(std::string_view category, std::string_view fmt, const Args&... args) {
  Log::Write(LogLevel::Error, category, Format(fmt, args...));
}

}  // namespace engine
