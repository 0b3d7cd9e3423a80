#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

/// A sound made as it plays, a block at a time, instead of held whole: the mixer asks it for
/// its next frames (16-bit signed stereo at 44.1 kHz, interleaved) on the audio thread, so
/// `Read` must neither allocate, nor lock, nor wait.
class AudioStream {
 public:
  AudioStream() = default;
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;
  virtual ~AudioStream() = default;

  /// Writes up to `frames` frames of what comes next to `out`; fewer only once a sound that
  /// does not loop is over.
  virtual std::size_t Read(std::int16_t* out, std::size_t frames) = 0;
  /// Frames after which the sound repeats itself exactly, forever; 0 when it does not.
  [[nodiscard]] virtual std::size_t period() const { return 0; }
  /// Moves on `frames` frames as `Read` would, without giving them. Any thread that owns the
  /// stream at the moment (the mixer's main thread while it holds the stream back).
  virtual void Skip(std::size_t frames) {
    std::int16_t scratch[2 * 256];
    while (frames > 0) {
      const std::size_t n = Read(scratch, std::min<std::size_t>(frames, 256));
      if (n == 0) return;
      frames -= n;
    }
  }
};

/// Opens a stream of a sound from its beginning that plays once, or forever when `loop`.
using AudioStreamOpener = std::function<std::unique_ptr<AudioStream>(bool loop)>;

}  // namespace engine
