#pragma once

#include <cstddef>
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

/// A stereo float buffer that our sounds are synthesised into, at the clip rate (44.1 kHz)
/// or, for material without highs, at a lower rate that is resampled when it becomes a clip.
/// A looping buffer wraps everything that runs past its end back onto its start, so the
/// sound loops without a seam.
class SynthBuffer {
 public:
  static constexpr int kClipRate = 44100;

  explicit SynthBuffer(double seconds, bool loop = false, int rate = kClipRate);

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

  int rate_;
  int frames_;
  bool loop_;
  std::vector<float> left_;
  std::vector<float> right_;
};

}  // namespace app
