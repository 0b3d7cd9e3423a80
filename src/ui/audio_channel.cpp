/*
 * Keeps a channel's audio source, its `IsMuted` flag and the stored setting in agreement: `Settle`
 * loads the setting, `SetMuted` writes it.
 */
#include "ui/audio_channel.h"

#include "engine/core/engine.h"
#include "engine/platform/player_prefs.h"

namespace game {

void AudioChannel::Mute() { SetMuted(true); }
void AudioChannel::UnMute() { SetMuted(false); }

void AudioChannel::SetMuted(bool muted) {
  if (audioSource) audioSource->mute = muted;
  IsMuted = muted;
  // The store holds "sound on", the reverse of `muted`: muting writes 0, which `Settle` reads back
  // as `IsMuted` true.
  engine::PlayerPrefs::SetInt(storeKey_, muted ? 0 : 1);
}

void AudioChannel::RemoveSelf() { engine::Engine::current()->scene().Destroy(gameObject()); }

void AudioChannel::Settle() {
  engine::Engine::current()->scene().DontDestroyOnLoad(gameObject());
  if (!audioSource) audioSource = gameObject()->GetComponent<engine::AudioSource>();
  IsMuted = engine::PlayerPrefs::GetInt(storeKey_, 1) == 0;
  if (audioSource) audioSource->mute = IsMuted;
}

}  // namespace game
