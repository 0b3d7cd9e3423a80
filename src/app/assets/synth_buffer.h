#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace app {

/// One partial of a note: frequency as a multiple of the note's, and its amplitude.
struct Partial {
  float ratio = 1.f;
  float amplitude = 1.f;
};

/// A note for the synthesiser: when, how long, which pitch, and its envelope (a smooth
/// attack, an optional exponential decay, a fade over the last `release` seconds).
struct SynthNote {
  /// Partials beyond this many are ignored.
  static constexpr std::size_t kMaxPartials = 4;
  double start = 0;
  double length = 0.5;
  double frequency = 440;
  float amplitude = 0.5f;
  float attack = 0.005f;
  /// Time constant of the decay in seconds; 0 holds the level until the release.
  float decay = 0.f;
  float release = 0.05f;
  /// -1 left, 0 centre, +1 right.
  float pan = 0.f;
  /// The pitch at the end of the note as a multiple of `frequency` (a glide); 1 is steady.
  float glide = 1.f;
  /// Empty: a pure tone.
  std::vector<Partial> partials;
};

/// One note as it sounds: its partials as rotating phasors (a complex multiply per sample
/// instead of a sine) and its envelope. It adds its samples in order, any number at a time,
/// so a note made in blocks as it plays is sample for sample the note made at once.
class SynthVoice {
 public:
  SynthVoice(const SynthNote& note, int rate);

  /// Samples the note lasts.
  [[nodiscard]] long count() const { return count_; }
  /// Adds the next `frames` samples, panned, to `left` and `right`.
  void AddTo(float* left, float* right, long frames);
  /// Goes past the next `frames` samples without adding them.
  void Skip(long frames);

 private:
  static constexpr std::size_t kPartials = SynthNote::kMaxPartials;
  void Refresh();
  template <bool kAdd>
  void Run(float* left, float* right, long frames);

  double frequency_, logGlide_, length_, dt_;
  int rate_;
  long count_, attackEnd_, releaseStart_;
  long played_ = 0;
  std::size_t partials_;
  float gainLeft_ = 0, gainRight_ = 0, decayFactor_, level_;
  bool steady_;
  bool stepsKnown_ = false;
  float ratio_[kPartials] = {}, partialAmplitude_[kPartials] = {};
  float re_[kPartials], im_[kPartials], stepRe_[kPartials] = {}, stepIm_[kPartials] = {}, amp_[kPartials] = {};
};

/// The smoothing factor of a one-pole low-pass at `cutoffHz`.
[[nodiscard]] float OnePoleAlpha(float cutoffHz, int rate);

/// A stereo float buffer that our sounds are synthesised into, at the clip rate (44.1 kHz).
class SynthBuffer {
 public:
  static constexpr int kClipRate = 44100;

  explicit SynthBuffer(double seconds);

  [[nodiscard]] int frames() const { return frames_; }
  void Note(const SynthNote& note);
  /// White noise through a one-pole low-pass, with a fast attack and exponential decay.
  void Noise(double start, double length, float amplitude, float decay, float cutoffHz, unsigned seed, float pan = 0.f);
  /// A stereo echo: each side repeats the other `seconds` later, `feedback` quieter.
  void PingPongDelay(double seconds, float feedback, float mix);
  /// Rounds off the highs of the whole buffer (one pole).
  void LowPass(float cutoffHz);
  [[nodiscard]] float Peak() const;
  /// The clip, scaled so that its loudest sample reaches `peak` of full scale.
  [[nodiscard]] engine::AudioClipPtr ToClip(const std::string& name, float peak) const;

 private:
  void Add(long frame, float left, float right);

  int frames_;
  std::vector<float> left_;
  std::vector<float> right_;
};

/// A clip sample from a float at `gain`: clamped to full scale and rounded.
[[nodiscard]] inline std::int16_t ClipSample(float value, float gain) {
  const float scaled = std::clamp(value * gain, -1.f, 1.f) * 32767.f;
  return static_cast<std::int16_t>(scaled + (scaled < 0.f ? -0.5f : 0.5f));
}

}  // namespace app
