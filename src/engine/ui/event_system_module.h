#pragma once

#include "engine/core/engine.h"

namespace engine {

/// Puts the interface into the frame: in the pointer phase it applies every active canvas
/// scaler to the screen size, then hands this frame's pointer events to the current event
/// system when one is active and enabled. Add it once to an engine.
class EventSystemModule : public EngineModule {
 public:
  /// Applies the scalers, then delivers the pointer events.
  void OnPointer(Engine& engine) override;
};

}  // namespace engine
