#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/core/singleton.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace zarnith {

/// The framework's music and effects player. Music comes from a list of tracks, one looped
/// or all in turn; effects are one-shots. A music switch, an effects switch and two volumes
/// live in the settings store; at quit they go back to their defaults, so the player's
/// choices last for one run. Both sources are made on demand as root objects and go with the
/// next scene change raised through the framework. Static operations act on the instance.
class SoundManager : public Singleton<SoundManager> {
 public:
  static constexpr const char* MusicOnPref = "___MUSIC_ON___";
  static constexpr const char* MusicVolumePref = "___MUSIC_VOLUME___";
  static constexpr const char* EffectOnPref = "___EFFECT_ON___";
  static constexpr const char* EffectVolumePref = "___EFFECT_VOLUME___";
  static constexpr const char* CurrentMusicPref = "___CURRENT_MUSIC___";

  /// Index of the current track in `musics`.
  static inline std::int32_t CurrentMusicIndex = 0;

  engine::Ref<engine::AudioSource> mSonoreEffectSource;
  engine::Ref<engine::AudioSource> mMusicSource;
  /// The tracks; none until authored or added.
  std::optional<std::vector<engine::AudioClipPtr>> musics;
  /// Start the music when the component wakes.
  bool isPlayingOnAwake = false;
  /// Loop one track (true) or play the list in turn (false).
  bool isLoop = true;

  /// The stored volumes (0.5 when absent); setting one stores it and applies it to its
  /// source at once.
  [[nodiscard]] static float MusicVolume();
  static void SetMusicVolume(float value);
  [[nodiscard]] static float EffectVolume();
  static void SetEffectVolume(float value);
  /// The music source exists and is playing its clip.
  [[nodiscard]] static bool IsPlayingMusic();
  /// The effect source exists and an effect started on it (`PlayEffect(clip)`) still sounds.
  [[nodiscard]] static bool IsPlayingEffect();
  /// Tracks in the list; 0 without one.
  [[nodiscard]] static int MusicCount();
  /// The music source's clip while music plays, else null.
  [[nodiscard]] static engine::AudioClipPtr CurrentMusic();
  /// `isLoop`. A source made earlier keeps the loop flag it was made with.
  [[nodiscard]] static bool Loop();
  static void SetLoop(bool value);

  /// Plays music when the switch is on and there are tracks: looping, the stored track
  /// (the first when it is out of range); otherwise every track in turn from the current one.
  static void PlayMusic();
  /// Makes `index` the current track, stores it, then `PlayMusic()`.
  static void PlayMusic(std::int32_t index);
  /// Each acts only with music on and a music source present.
  static void StopMusic();
  static void PauseMusic();
  static void ResumeMusic();
  /// Shuffles the track list in place (music on only).
  static void ShuffleMusics();
  /// Appends a track, making the list if there is none.
  static void AddMusic(engine::AudioClipPtr clip);
  /// Plays `clip` once on the effect source at the effect volume, when effects are on.
  static void PlayEffect(const engine::AudioClipPtr& clip);
  /// Plays `clip` once at full volume on a temporary source at `position`, when effects
  /// are on.
  static void PlayEffect(const engine::AudioClipPtr& clip, engine::Vector3 position);
  /// Shows the switches and volumes on the controls, then makes the controls change them.
  static void AddListeners(engine::Toggle& musicToggle, engine::Slider& musicSlider, engine::Toggle& effectToggle,
                           engine::Slider& effectSlider);
  /// Shows a volume on each slider, then makes the sliders change them.
  static void BindSliders(engine::Slider& musicSlider, engine::Slider& effectSlider);

  /// Music is on and there is at least one track.
  [[nodiscard]] bool HasMusic() const;
  void SetHasMusic(bool value);
  /// Effects are on.
  [[nodiscard]] bool HasEffect() const;
  void SetHasEffect(bool value);
  /// Stores music on, then plays.
  void DOOnMusic();
  /// Stores music off and stops the music source.
  void DOOffMusic();
  /// Store effects on or off; effects already playing go on.
  void DOOnEffects();
  void DOOffEffects();

  /// Makes both sources and, with `isPlayingOnAwake`, starts the music.
  void Awake() override;
  /// Pauses the music in the background and resumes it on return.
  void OnApplicationPause(bool paused) override;
  /// Puts both switches and both volumes back to their defaults.
  void OnApplicationQuit() override;

 private:
  engine::AudioSource* MusicSource();
  engine::AudioSource* EffectSource();
  engine::Routine AutoPlay();
  void StartPlaying();
};

}  // namespace zarnith
