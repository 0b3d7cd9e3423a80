#include "ui/music_button.h"

#include "ui/channel_switch_look.h"
#include "ui/music.h"
#include "ui/sound.h"

namespace game {

void MusicButton::initMusicStatus() {
  const bool muted = Music::instance && Music::instance->IsMuted;
  ShowChannelSwitch(*gameObject(), btnToggleGraphics.get(), muted, OnColor, OffColor);
}

void MusicButton::OnToggleStatusChanged(bool status) {
  if (Sound* sound = Sound::instance) sound->PlayButtonSound();
  auto* image = gameObject()->GetComponent<engine::Image>();
  if (image) image->color = status ? OnColor : OffColor;
  Music* music = Music::instance;
  if (!music) return;
  if (status) {
    music->UnMute();
  } else {
    music->Mute();
  }
}

}  // namespace game
