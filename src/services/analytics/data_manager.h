#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "services/analytics/analytics_service.h"

namespace game {

/// The one way the game sends an analytics event. Events sent before the service is ready
/// (or in a run where it never becomes ready) are dropped, never kept for later.
class DataManager : public engine::Component {
 public:
  static inline DataManager* instance = nullptr;

  /// Events may be sent; set by `AnalyticsManager` once the service is set up.
  bool isReady = false;
  /// The service events go to; set with `isReady`.
  std::weak_ptr<AnalyticsService> service;

  void Awake() override;
  void OnDestroy() override;

  /// Logs the event with one parameter of the same name and the value 1. Dropped when not
  /// ready; an error of the service is logged and the game goes on.
  void DataUpload(const std::string& eventName);
};

}  // namespace game
