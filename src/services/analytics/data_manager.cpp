/*
 * Forwards game events to the analytics service, turning its standard exceptions into a log line.
 */
#include "services/analytics/data_manager.h"

#include <exception>

#include "engine/core/log.h"

namespace game {

void DataManager::Awake() { instance = this; }

void DataManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void DataManager::DataUpload(const std::string& eventName) {
  if (!isReady) {
    engine::LogDebug("services", "analytics not ready, event {} dropped", eventName);
    return;
  }
  // Locking keeps the service alive during the call; if its owner has released it, the event is
  // dropped without a log line.
  const std::shared_ptr<AnalyticsService> target = service.lock();
  if (!target) return;
  try {
    target->LogEvent(eventName, eventName, 1.0);
  } catch (const std::exception&) {
    engine::LogDebug("services", "analytics event upload failed");
  }
}

}  // namespace game
