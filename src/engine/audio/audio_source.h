#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

/// Plays clips: one looping or single clip (`Play`), plus any number of one-shots. When audio
/// could not be opened, everything works and nothing is heard.
class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  bool loop = false;
  bool mute = false;
  float volume = 1.f;
  bool playOnAwake = false;

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.f);
  [[nodiscard]] bool isPlaying() const;
  /// Clips this source started, most recent last (tests read it; the mixer may be silent).
  [[nodiscard]] int playCount() const { return playCount_; }
  [[nodiscard]] const std::string& lastClipName() const { return lastClip_; }

 private:
  int playCount_ = 0;
  std::string lastClip_;
  int channel_ = -1;
};

}  // namespace engine
