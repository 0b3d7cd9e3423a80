#pragma once

#include "ui/toggle_button.h"

namespace game {

/// The theme switch of the settings menu: knob right means the dark theme.
class ThemeButton : public ToggleButton {
 public:
  /// Shows the manager's theme without animation (each time the menu opens).
  void initThemeStatus();
  /// Clicks, then sets the theme: on is dark.
  void OnToggleStatusChanged(bool status) override;
};

}  // namespace game
