/*
 * Links a settings switch with its audio channel: `ShowChannel` draws the switch from the
 * channel's state, `SwitchChannel` applies a new state to the channel.
 */
#include "ui/channel_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "ui/sound.h"

namespace game {

void ChannelButton::ShowChannel(const AudioChannel* channel) {
  const bool muted = channel && channel->IsMuted;
  if (auto* image = gameObject()->GetComponent<engine::Image>()) image->color = muted ? OffColor : OnColor;
  engine::Image* knob = btnToggleGraphics.get();
  if (!knob) return;
  engine::Vector2 p = knob->transform().anchoredPosition();
  // The absolute value makes repeated calls harmless: a knob at -30 goes to 30 when on and stays
  // at -30 when muted.
  const float distance = p.x < 0.f ? -p.x : p.x;
  p.x = muted ? -distance : distance;
  knob->transform().SetAnchoredPosition(p);
}

void ChannelButton::SwitchChannel(AudioChannel* channel, bool status) {
  if (Sound* sound = Sound::instance) sound->PlayButtonSound();
  if (auto* image = gameObject()->GetComponent<engine::Image>()) image->color = status ? OnColor : OffColor;
  // Without a channel the switch has still clicked and changed colour.
  if (!channel) return;
  if (status) {
    channel->UnMute();
  } else {
    channel->Mute();
  }
}

}  // namespace game
