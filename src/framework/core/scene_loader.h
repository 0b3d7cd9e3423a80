#pragma once

#include "engine/core/component.h"
#include "framework/core/scene.h"

namespace zarnith {

/// Loads a scene in place of the current one through the framework's host, optionally as
/// soon as it starts and after a delay of real time.
class SceneLoader : public engine::Component {
 public:
  Scene scene;
  /// Seconds of real time before the load; never negative once validated.
  float delay = 0.f;
  bool loadOnStart = false;

  /// Brings the authored values into range: a negative delay becomes 0. Runs on Awake;
  /// call it again after changing the fields by code.
  void OnValidate();
  /// Schedules the load: the time scale becomes 1 at once, and after `delay` seconds of real
  /// time the host is cleared, the scene replaces the current one and the framework's
  /// scene-changed event is raised.
  void Load();

  void Awake() override;
  void Start() override;
};

}  // namespace zarnith
