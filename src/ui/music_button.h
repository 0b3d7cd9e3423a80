#pragma once

#include "ui/channel_button.h"

namespace game {

/// The music switch of the settings menu.
class MusicButton : public ChannelButton {
 public:
  /// Shows the music's state without animation (each time the menu opens).
  void initMusicStatus();
  /// Clicks, recolours and mutes or unmutes the music.
  void OnToggleStatusChanged(bool status) override;
};

}  // namespace game
