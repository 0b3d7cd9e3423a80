/*
 * Ties the inherited switch behaviour to the effects channel, handing over Sound::instance
 * unchecked.
 */
#include "ui/sound_button.h"

#include "ui/sound.h"

namespace game {

void SoundButton::initSoundStatus() { ShowChannel(Sound::instance); }

void SoundButton::OnToggleStatusChanged(bool status) { SwitchChannel(Sound::instance, status); }

}  // namespace game
