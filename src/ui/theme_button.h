#pragma once

#include "engine/core/math.h"
#include "ui/toggle_button.h"

namespace game {

/// The theme switch of the settings menu: knob right means the dark theme. Its track is in
/// `OnColor` for the dark theme and `OffColor` for the light one, as the sound and music
/// switches are when on and off, so its state reads at a glance.
class ThemeButton : public ToggleButton {
 public:
  engine::Color OnColor = engine::Color::white();
  engine::Color OffColor = engine::Color::white();

  /// Shows the manager's theme without animation (each time the menu opens).
  void initThemeStatus();
  /// Clicks, then sets the theme: on is dark.
  void OnToggleStatusChanged(bool status) override;
};

}  // namespace game
