/*
 * Hands both volume sliders to SoundManager::BindSliders at start; if either is missing, neither
 * is bound.
 */
#include "framework/audio/sound_manager_ui.h"

#include "framework/audio/sound_manager.h"

namespace zarnith {

void SoundManagerUI::Start() {
  engine::Slider* music = musicSlider.get();
  engine::Slider* effect = effectSlider.get();
  if (music && effect) SoundManager::BindSliders(*music, *effect);
}

}  // namespace zarnith
