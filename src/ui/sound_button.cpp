#include "ui/sound_button.h"

#include "ui/channel_switch_look.h"
#include "ui/sound.h"

namespace game {

void SoundButton::initSoundStatus() {
  const bool muted = Sound::instance && Sound::instance->IsMuted;
  ShowChannelSwitch(*gameObject(), btnToggleGraphics.get(), muted, OnColor, OffColor);
}

void SoundButton::OnToggleStatusChanged(bool status) {
  Sound* sound = Sound::instance;
  // The click sounds even when this very switch is muting the effects.
  if (sound) sound->PlayButtonSound();
  auto* image = gameObject()->GetComponent<engine::Image>();
  if (image) image->color = status ? OnColor : OffColor;
  if (!sound) return;
  if (status) {
    sound->UnMute();
  } else {
    sound->Mute();
  }
}

}  // namespace game
