#pragma once

#include "engine/core/math.h"
#include "ui/audio_channel.h"
#include "ui/toggle_button.h"

namespace game {

/// What the sound and music switches of the settings menu share: the colours of the
/// switch's own image, and how a switch shows and changes the state of its channel.
class ChannelButton : public ToggleButton {
 public:
  /// Colours of the switch's own image in the on and off states.
  engine::Color OnColor{0.3f, 0.8f, 0.4f, 1.f};
  engine::Color OffColor{0.5f, 0.5f, 0.5f, 1.f};

 protected:
  /// Shows the channel's state at once: the image in the state's colour and the knob on
  /// the state's side, at the distance it already has. No channel counts as on.
  void ShowChannel(const AudioChannel* channel);
  /// Clicks (through the effects, even when this very switch is muting them), recolours,
  /// then mutes or unmutes the channel.
  void SwitchChannel(AudioChannel* channel, bool status);
};

}  // namespace game
