#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/analytics/analytics_service.h"

namespace game {

/// The desktop's analytics service: events go to a JSON-lines file on this machine and
/// nowhere else. Its dependency check succeeds when that file can be opened for appending
/// (the folder is made if needed). Each line is one object with the time, the kind of
/// record and its fields: {"time":"2026-12-23T10:00:00Z","kind":"event","user":"…",
/// "name":"Start0","parameters":{"Start0":1}}.
/// Without a path of its own the log follows the settings store: "analytics.jsonl" in the
/// data folder while the store is on disk, lines kept in memory while the store is in
/// memory (a run that keeps nothing, such as a test, leaves no file behind).
/// A line that would take the file past `kFileLimit` first moves it to "analytics.jsonl.1"
/// (replacing the older one), so the log never grows without bound.
class LocalAnalytics : public AnalyticsService {
 public:
  static constexpr std::uintmax_t kFileLimit = 1 << 20;

  /// Logs to `path`; empty means the store's choice, made when checked.
  explicit LocalAnalytics(std::string path = {});

  void CheckDependencies(std::function<void(DependencyStatus)> onAnswer) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetUserId(const std::string& userId) override;
  /// Appends the event; throws std::runtime_error when the file cannot be written.
  void LogEvent(const std::string& eventName, const std::string& parameterName, double value) override;

  /// The event log file; empty while the log is kept in memory.
  [[nodiscard]] const std::string& path() const { return path_; }
  /// The lines of a log kept in memory.
  [[nodiscard]] const std::vector<std::string>& memoryLines() const { return memoryLines_; }
  [[nodiscard]] bool collectionEnabled() const { return collectionEnabled_; }
  [[nodiscard]] const std::string& userId() const { return userId_; }

  /// The text as a JSON string literal, quotes included.
  [[nodiscard]] static std::string JsonString(const std::string& text);

 private:
  void Append(const std::string& kind, const std::string& fields);
  // Moves a file that `adding` more bytes would take past the limit to "<path>.1".
  void RotateIfFull(std::uintmax_t adding) const;

  std::string path_;
  bool inMemory_ = false;
  std::vector<std::string> memoryLines_;
  std::string userId_;
  bool collectionEnabled_ = false;
};

}  // namespace game
