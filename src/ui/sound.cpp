/*
 * Plays the effects through the channel's one audio source; every play method ends in
 * PlayOneShotClip, where a missing clip or source means silence.
 */
#include "ui/sound.h"

#include <random>

#include "engine/core/engine.h"

namespace game {

void Sound::PlayOneShotClip(const engine::AudioClipPtr& clip) {
  if (clip && audioSource) audioSource->PlayOneShot(clip);
}

void Sound::PlayButtonSound() { PlayOneShotClip(SFX_ButtonClick); }
void Sound::PlayPlaceHexSound() { PlayOneShotClip(SFX_HexPlace); }
void Sound::PlayGameOverSound() { PlayOneShotClip(SFX_GameOver); }

void Sound::PlayOneOf(const std::vector<engine::AudioClipPtr>& clips) {
  // Must come first: for an empty list, size() - 1 would wrap round to a huge upper bound. Both
  // bounds are inclusive, so three clips give 0 to 2.
  if (clips.empty()) return;
  std::uniform_int_distribution<std::size_t> pick(0, clips.size() - 1);
  PlayOneShotClip(clips[pick(engine::Engine::current()->random())]);
}

void Sound::PlayBlastSound() { PlayOneOf(SFX_blast); }

void Sound::PlayLineBlastSound(int Count) {
  if (Count <= 0) return;
  PlayOneOf(Count == 1 ? SFX_SingleLine : (Count == 2 ? SFX_DoubleLine : SFX_MultiLine));
}

}  // namespace game
