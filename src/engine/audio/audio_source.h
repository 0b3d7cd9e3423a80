#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

/// Plays clips: one looping or single clip (`Play`), plus any number of one-shots that
/// overlap. `mute` and `volume` are applied to everything it plays once per frame (and at
/// once when a sound starts). When audio could not be opened, everything works and nothing
/// is heard. A source that is disabled or destroyed stops its sounds.
class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  bool loop = false;
  bool mute = false;
  /// 0..1.
  float volume = 1.f;
  bool playOnAwake = false;

  /// Plays `clip` when `playOnAwake` is set.
  void Awake() override;
  /// Both stop everything this source plays.
  void OnDisable() override;
  void OnDestroy() override;

  /// Starts `clip` from its beginning (again, if it was playing); nothing without a clip.
  void Play();
  /// Stops the clip and every one-shot of this source.
  void Stop();
  /// Holds the clip where it is; `UnPause` carries on from there.
  void Pause();
  void UnPause();
  /// Plays `oneShot` once at `volume × volumeScale`, alongside whatever already plays;
  /// nothing without a clip.
  void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.f);
  /// Whether the clip started by `Play` is sounding (not paused, not over). When silent: true
  /// from `Play` until `Stop` for a looping clip, else until the clip's length has passed on
  /// the unscaled clock.
  [[nodiscard]] bool isPlaying() const;
  /// Whether anything this source started is sounding: the clip of `Play` or a one-shot.
  /// When silent, a one-shot sounds until its length has passed on the unscaled clock.
  [[nodiscard]] bool isSounding() const;
  /// Clips this source started, `Play` and one-shots (tests read it; the mixer may be silent).
  [[nodiscard]] int playCount() const { return playCount_; }
  /// The name of the clip started most recently.
  [[nodiscard]] const std::string& lastClipName() const { return lastClip_; }

 private:
  void HaltClip();

  int playCount_ = 0;
  std::string lastClip_;
  int channel_ = -1;
  bool playing_ = false;
  bool paused_ = false;
  bool playingLoop_ = false;
  // Unscaled time at which a single clip is over, and what was left of it when paused; the
  // silent mixer's idea of playing.
  double silentEnd_ = 0;
  double silentRemaining_ = 0;
  // Unscaled time at which the last of the one-shots is over (silent mixer).
  double silentOneShotsEnd_ = 0;
};

}  // namespace engine
