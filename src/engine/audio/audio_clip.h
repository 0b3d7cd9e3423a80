#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/audio/audio_stream.h"

namespace engine {

struct AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

/// A sound in memory: 16-bit signed stereo samples at 44.1 kHz, interleaved. Once a clip has
/// been played its samples are not changed in place (the mixer reads them while it plays).
/// A streamed clip (`StreamInBackground`) holds no samples: each play opens a stream that
/// makes them as they are heard.
/// A clip may be made in the background (`MakeInBackground`): it is known by name and
/// length at once and its samples arrive when a worker thread has made them.
struct AudioClip {
  /// Makes the samples; returns early (anything) once `stop` is requested.
  using Maker = std::function<std::vector<std::int16_t>(std::stop_token stop)>;
  /// Does the work a stream needs before its first block; returns how to open one, or
  /// nothing once `stop` is requested.
  using StreamMaker = std::function<AudioStreamOpener(std::stop_token stop)>;

  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  std::string name;
  std::vector<std::int16_t> samples;
  /// Set, once `ready()`, for a streamed clip.
  AudioStreamOpener openStream;
  /// Seconds the file declares when its samples could not be decoded (an Ogg file, which
  /// is not decoded); only read when `samples` is empty.
  float declaredLength = 0.f;

  /// Seconds of sound.
  [[nodiscard]] float length() const {
    if (samples.empty()) return declaredLength;
    return static_cast<float>(samples.size()) / (static_cast<float>(kChannels) * kSampleRate);
  }

  /// A clip made from float samples in [-1, 1] (clamped), interleaved with `channels` (1 or 2)
  /// per frame at `sampleRate`, converted to the clip format. Null (logged) when the format
  /// cannot be converted.
  [[nodiscard]] static AudioClipPtr FromFloatSamples(std::string name, const std::vector<float>& floatSamples,
                                                     int channels = 1, int sampleRate = kSampleRate);

  /// A clip of `seconds` whose samples `make` makes on a worker thread, so nobody waits for
  /// them: until then `samples` is empty, `length()` is `seconds` and `ready()` is false;
  /// the mixer starts a sound asked for meanwhile once they are there. Clips are made one
  /// at a time in the order they were asked for; a clip let go of before its samples are
  /// done stops its work.
  /// `firstUse`: the work is only asked for the first time the clip is (`ready()` or
  /// `WaitUntilReady()`, which the mixer calls when it is to play it), so a sound never
  /// played costs nothing.
  [[nodiscard]] static AudioClipPtr MakeInBackground(std::string name, float seconds, Maker make,
                                                     bool firstUse = false);
  /// The same for a clip made as it plays: `length()` is `seconds` (one time through);
  /// `prepare` runs on the worker and `openStream` is set once it is done.
  [[nodiscard]] static AudioClipPtr StreamInBackground(std::string name, float seconds, StreamMaker prepare,
                                                       bool firstUse = false);
  /// Whether it is made as it plays (known at once, before it is ready).
  [[nodiscard]] bool streamed() const { return streamed_; }
  /// Whether a worker makes it (or will, once asked) and it has not been taken in yet.
  [[nodiscard]] bool madeInBackground() const { return work_ != nullptr; }
  /// Whether its worker was asked to make it (false for a clip not made in the background).
  [[nodiscard]] bool askedToMake() const;
  /// True when the samples are in `samples`: always, but for a clip made in the background
  /// whose worker is still at work. Main thread: this is where finished samples move in.
  [[nodiscard]] bool ready();
  /// Blocks until `ready()`.
  void WaitUntilReady();
  /// Stops the worker and waits for it: the clip in the making stops, and it and the clips
  /// still waiting are left without samples. For the way out, before statics go; a clip
  /// asked for afterwards starts the worker again.
  static void StopBackgroundWork();

 private:
  struct BackgroundWork;
  // `make` fills the samples or the opener it is given.
  using Filler = std::function<void(std::stop_token, std::vector<std::int16_t>&, AudioStreamOpener&)>;
  static AudioClipPtr InBackground(std::string name, float seconds, bool firstUse, Filler make);
  std::shared_ptr<BackgroundWork> work_;
  bool streamed_ = false;
};

/// Every clip by name: clips made by our own code are registered at start-up; files
/// (WAV/OGG) are loaded from the asset folder on first use. Main thread only.
class AudioClipLibrary {
 public:
  /// Adds or replaces the clip under its name.
  static void Register(AudioClipPtr clip);
  /// The clip of that name: registered, or else loaded from `<assetPath>/<name>.wav` or
  /// `.ogg` and converted to the clip format. Null when there is none (logged once per name).
  [[nodiscard]] static AudioClipPtr Find(const std::string& name);
  /// Forgets every clip (and every name that was missing).
  static void Clear();
};

}  // namespace engine
