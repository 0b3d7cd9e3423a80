#include "ui/music.h"

#include "engine/core/engine.h"
#include "engine/platform/player_prefs.h"

namespace game {

void Music::Awake() {
  if (instance && instance != this) {
    engine::Engine::current()->scene().Destroy(gameObject());
    return;
  }
  instance = this;
  engine::Engine::current()->scene().DontDestroyOnLoad(gameObject());
  if (!audioSource) audioSource = gameObject()->GetComponent<engine::AudioSource>();
  IsMuted = engine::PlayerPrefs::GetInt("Music", 1) == 0;
  if (audioSource) audioSource->mute = IsMuted;
  ReSetBGM();
}

void Music::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void Music::ReSetBGM() {
  if (!audioSource) return;
  audioSource->Stop();
  audioSource->clip = MainBGM;
  audioSource->Play();
}

void Music::Mute() {
  if (audioSource) audioSource->mute = true;
  IsMuted = true;
  engine::PlayerPrefs::SetInt("Music", 0);
}

void Music::UnMute() {
  if (audioSource) audioSource->mute = false;
  IsMuted = false;
  engine::PlayerPrefs::SetInt("Music", 1);
}

}  // namespace game
