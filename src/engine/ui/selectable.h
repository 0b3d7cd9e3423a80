#pragma once

#include "engine/core/component.h"

namespace engine {

/// Base of the controls a player operates (button, slider, toggle).
class Selectable : public Component {
 public:
  /// Off: the control ignores the pointer and does not act.
  bool interactable = true;

  /// True when the control may act now: interactable, active and enabled, and no canvas
  /// group on it or above it has `interactable` off.
  [[nodiscard]] bool IsInteractable() const;
};

}  // namespace engine
