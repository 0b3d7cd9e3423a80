#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

/// The one way the game sends an analytics event. Until an analytics service has set it
/// ready, every event is dropped, never kept for later.
class DataManager : public engine::Component {
 public:
  static inline DataManager* instance = nullptr;

  /// Events may be sent.
  bool isReady = false;

  void Awake() override;
  void OnDestroy() override;

  /// Sends one event; dropped while not ready.
  void DataUpload(const std::string& eventName);
};

}  // namespace game
