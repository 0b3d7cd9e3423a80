/*
 * Ties the settings switch to the music channel through ChannelButton's shared helpers.
 */
#include "ui/music_button.h"

#include "ui/music.h"

namespace game {

void MusicButton::initMusicStatus() { ShowChannel(Music::instance); }

void MusicButton::OnToggleStatusChanged(bool status) { SwitchChannel(Music::instance, status); }

}  // namespace game
