#pragma once

#include <memory>
#include <stop_token>
#include <vector>

#include "app/assets/synth_buffer.h"
#include "engine/audio/audio_stream.h"

namespace app {

/// A piece of music that loops without a seam, made as it plays: each stream synthesises the
/// next block when the mixer asks for it, so the loop is never held whole. What the loop's
/// start needs from its end (the echoes and the filter state that come round) and its level
/// are worked out once, by `Prepare`.
class MusicLoop : public std::enable_shared_from_this<MusicLoop> {
 public:
  /// What the loop is made of: its notes (each at most the loop's length; anything running
  /// past the end comes round onto the start), at `rate` (at most the clip rate; brought to it by linear
  /// interpolation), through a ping-pong echo and a one-pole low-pass, scaled so its loudest sample reaches `peak` of
  /// full scale.
  struct Score {
    double seconds = 0;
    int rate = SynthBuffer::kClipRate;
    std::vector<SynthNote> notes;
    double echoSeconds = 0;
    float echoFeedback = 0;
    float echoMix = 0;
    float lowPassHz = 0;
    float peak = 1;
  };

  /// Two runs through the loop, without keeping it: null when `stop` asks first or when the
  /// score cannot loop (no length, a rate above the clip rate, an echo or a note longer than
  /// the loop).
  [[nodiscard]] static std::shared_ptr<const MusicLoop> Prepare(const Score& score, std::stop_token stop = {});

  /// Clip frames (44.1 kHz) in one time through.
  [[nodiscard]] long frames() const { return clipFrames_; }
  /// The same, known from the score alone.
  [[nodiscard]] static long FramesOf(const Score& score);
  /// A stream from the loop's start, once or forever.
  [[nodiscard]] std::unique_ptr<engine::AudioStream> Open(bool loop) const;

 private:
  struct Run;
  struct Meeting;
  struct Passes;
  class Stream;
  // A note's stretch of the loop, in its order: a note that runs past the end comes round as
  // two parts, its tail at the start (the voice already past its head) and its head at the end.
  struct Part {
    long begin = 0;
    long end = 0;
    SynthVoice voice;
  };

  // The loop's notes laid out as parts, its echo silent: null when the score cannot loop.
  [[nodiscard]] static std::shared_ptr<MusicLoop> Arrange(const Score& score);

  int rate_ = 0;
  long frames_ = 0;  // at `rate_`
  long clipFrames_ = 0;
  long lag_ = 0;
  float feedback_ = 0, mix_ = 0, alpha_ = 0, gain_ = 0;
  std::vector<Part> parts_;
  // What a time through starts from: the echoes of the end (the dry plus echoed signal of the
  // last `lag_` frames, oldest first), the filter state, and the first frame it gives.
  std::vector<float> echoLeft_, echoRight_;
  float filterLeft_ = 0, filterRight_ = 0;
  float firstLeft_ = 0, firstRight_ = 0;
};

}  // namespace app
