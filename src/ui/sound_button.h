#pragma once

#include "engine/core/math.h"
#include "ui/toggle_button.h"

namespace game {

/// The effects switch of the settings menu.
class SoundButton : public ToggleButton {
 public:
  /// Colours of the switch's own image in the on and off states.
  engine::Color OnColor{0.3f, 0.8f, 0.4f, 1.f};
  engine::Color OffColor{0.5f, 0.5f, 0.5f, 1.f};

  /// Shows the channel's state without animation (each time the menu opens).
  void initSoundStatus();
  /// Clicks, recolours and mutes or unmutes the effects.
  void OnToggleStatusChanged(bool status) override;
};

}  // namespace game
