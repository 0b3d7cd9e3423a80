/*
 * Writes one log line at start and one for each request; it keeps no state and reports no answer.
 */
#include "services/analytics/tracking_permission.h"

#include "engine/core/log.h"

namespace game {

void TrackingPermission::Start() { engine::LogInfo("services", "tracking permission: not asked on this system"); }

void TrackingPermission::RequestAuthorizationTracking() {
  engine::LogInfo("services", "tracking permission request: nothing to ask on this system");
}

}  // namespace game
