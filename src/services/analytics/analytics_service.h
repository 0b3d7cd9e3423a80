#pragma once

#include <functional>
#include <string>

namespace game {

/// The answer of an analytics service's dependency check.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableOther,
};

/// The status's name as logged ("UnavailablePermission").
[[nodiscard]] const char* DependencyStatusName(DependencyStatus status);

/// What the game asks of an analytics service. Main thread only; the dependency check
/// answers later, on the main thread.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  /// Checks that the service can work; `onAnswer` gets the status.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> onAnswer) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  /// Sets a property of the user, such as the sign-up method.
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  /// Logs an event with one named floating-point parameter. May throw when the event
  /// cannot be recorded.
  virtual void LogEvent(const std::string& eventName, const std::string& parameterName, double value) = 0;
};

}  // namespace game
