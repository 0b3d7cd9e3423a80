#pragma once

#include "engine/core/math.h"
#include "ui/toggle_button.h"

namespace game {

/// The "Colour symbols" switch of the settings menu: knob right means marks on.
class ColourMarksButton : public ToggleButton {
 public:
  engine::Color OnColor = engine::Color::white();
  engine::Color OffColor = engine::Color::white();

  /// Shows the stored choice without animation each time the menu opens.
  void OnEnable() override;
  /// Clicks, then switches the marks.
  void OnToggleStatusChanged(bool status) override;

 private:
  void ShowTrack(bool on);
};

}  // namespace game
