#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace app {

/// The service managers of the scene, each on a root object of its own name: advertising
/// (`BAD`, with the hidden banner placeholder at the foot of the canvas, and `RAD`), the
/// reminders (`Notification`), analytics (`AnalyticsManager`, `DataManager`), the launch
/// dates (`DateTimeManager`) and the tracking permission. The house advertisement panel is
/// built as the canvas's last child.
class ServiceObjects {
 public:
  static void Build(engine::Scene& scene, engine::GameObject* canvas);
};

}  // namespace app
