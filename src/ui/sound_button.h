#pragma once

#include "ui/channel_button.h"

namespace game {

/// The effects switch of the settings menu.
class SoundButton : public ChannelButton {
 public:
  /// Shows the effects' state without animation (each time the menu opens).
  void initSoundStatus();
  /// Clicks, recolours and mutes or unmutes the effects.
  void OnToggleStatusChanged(bool status) override;
};

}  // namespace game
