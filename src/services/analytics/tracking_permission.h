#pragma once

#include "engine/core/component.h"

namespace game {

/// Asks the user's permission to track. Only one phone system asks for it; on the desktop
/// its start and its request each write a log line and nothing more.
class TrackingPermission : public engine::Component {
 public:
  void Start() override;
  void RequestAuthorizationTracking();
};

}  // namespace game
