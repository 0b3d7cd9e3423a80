#include "services/analytics/data_manager.h"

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
  engine::LogDebug("services", "analytics event {}", eventName);
}

}  // namespace game
