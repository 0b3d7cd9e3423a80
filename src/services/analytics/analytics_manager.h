#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "services/analytics/analytics_service.h"

namespace game {

/// Starts the analytics service when the game starts: runs its dependency check and, when
/// the service is available, sets it up and opens `DataManager` to events. Any other answer
/// leaves analytics off for the run.
class AnalyticsManager : public engine::Component {
 public:
  /// The text of the sign-up-method user property: the game has no sign-in, the device's
  /// identifier is the user.
  static constexpr const char* kSignUpMethod = "device identifier";

  /// The check's answer; "unavailable for some other reason" until it has answered.
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
  /// The service has been set up.
  bool analyticsInitialized = false;
  /// The analytics service: the desktop's local one unless another is put here before the
  /// component starts.
  std::shared_ptr<AnalyticsService> service;

  AnalyticsManager();
  /// Runs the dependency check.
  void Start() override;

  /// Enables collection, sets the sign-up method and the user identifier, then lets
  /// `DataManager` send.
  void InitializeAnalytics();
  /// The device's unique identifier (asked a second time if the first request fails).
  [[nodiscard]] std::string GetDeviceID() const;

 private:
  void OnDependencyAnswer(DependencyStatus status);
};

}  // namespace game
