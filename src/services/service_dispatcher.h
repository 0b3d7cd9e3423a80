#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace game {

/// Hands the platform services' answers back to the main thread, as their SDKs do: a posted
/// call runs in the routine phase of a later frame, after a delay in real (unscaled) seconds.
/// The dispatcher is a hidden root object ("ServiceDispatcher") made on first use and kept
/// across scene loads; calls still waiting when the scene is torn down are dropped.
class ServiceDispatcher : public engine::Component {
 public:
  static inline ServiceDispatcher* instance = nullptr;

  /// Runs `call` after `delaySeconds` of real time; 0 means the next frame, never this one.
  /// Without a running engine the call is dropped with a log line.
  static void Post(float delaySeconds, std::function<void()> call);

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine RunLater(float delaySeconds, std::function<void()> call);
};

}  // namespace game
