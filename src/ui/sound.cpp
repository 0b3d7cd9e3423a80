#include "ui/sound.h"

#include <random>

#include "engine/core/engine.h"
#include "engine/platform/player_prefs.h"

namespace game {

void Sound::Awake() {
  if (instance && instance != this) {
    engine::Engine::current()->scene().Destroy(gameObject());
    return;
  }
  instance = this;
  engine::Engine::current()->scene().DontDestroyOnLoad(gameObject());
  if (!audioSource) audioSource = gameObject()->GetComponent<engine::AudioSource>();
  IsMuted = engine::PlayerPrefs::GetInt("Sound", 1) == 0;
  if (audioSource) audioSource->mute = IsMuted;
}

void Sound::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void Sound::PlayOneShotClip(const engine::AudioClipPtr& clip) {
  if (clip && audioSource) audioSource->PlayOneShot(clip);
}

void Sound::PlayButtonSound() { PlayOneShotClip(SFX_ButtonClick); }
void Sound::PlayPlaceHexSound() { PlayOneShotClip(SFX_HexPlace); }
void Sound::PlayGameOverSound() { PlayOneShotClip(SFX_GameOver); }

void Sound::PlayOneOf(const std::vector<engine::AudioClipPtr>& clips) {
  if (clips.empty()) return;
  std::uniform_int_distribution<std::size_t> pick(0, clips.size() - 1);
  PlayOneShotClip(clips[pick(engine::Engine::current()->random())]);
}

void Sound::PlayBlastSound() { PlayOneOf(SFX_blast); }

void Sound::PlayLineBlastSound(int Count) {
  if (Count <= 0) return;
  PlayOneOf(Count == 1 ? SFX_SingleLine : (Count == 2 ? SFX_DoubleLine : SFX_MultiLine));
}

void Sound::Mute() {
  if (audioSource) audioSource->mute = true;
  IsMuted = true;
  engine::PlayerPrefs::SetInt("Sound", 0);
}

void Sound::UnMute() {
  if (audioSource) audioSource->mute = false;
  IsMuted = false;
  engine::PlayerPrefs::SetInt("Sound", 1);
}

}  // namespace game
