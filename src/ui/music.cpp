/*
 * Restarts the channel's source on MainBGM; without a source it does nothing.
 */
#include "ui/music.h"

namespace game {

void Music::ReSetBGM() {
  if (!audioSource) return;
  audioSource->Stop();
  audioSource->clip = MainBGM;
  audioSource->Play();
}

}  // namespace game
