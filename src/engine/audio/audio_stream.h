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

/// A sound of a known length read from its start, once or round and round; what holds the
/// frames (memory, a file) only says how to copy a run of them.
class FixedLengthStream : public AudioStream {
 public:
  FixedLengthStream(std::size_t frames, bool loop) : frames_(frames), loop_(loop) {}

  std::size_t Read(std::int16_t* out, std::size_t frames) final {
    std::size_t done = 0;
    while (done < frames) {
      if (next_ == frames_) {
        if (!loop_) break;
        next_ = 0;
      }
      const std::size_t n = std::min(frames - done, frames_ - next_);
      CopyFrames(next_, n, out + 2 * done);
      next_ += n;
      done += n;
    }
    return done;
  }
  [[nodiscard]] std::size_t period() const final { return loop_ ? frames_ : 0; }
  void Skip(std::size_t frames) final {
    next_ = loop_ && frames_ > 0 ? (next_ + frames % frames_) % frames_ : std::min(frames_, next_ + frames);
  }

 protected:
  /// Frames [from, from + n) of the sound into `out`, on the audio thread.
  virtual void CopyFrames(std::size_t from, std::size_t n, std::int16_t* out) const = 0;

 private:
  std::size_t frames_;
  std::size_t next_ = 0;
  bool loop_;
};

/// Opens a stream of a sound from its beginning that plays once, or forever when `loop`.
using AudioStreamOpener = std::function<std::unique_ptr<AudioStream>(bool loop)>;

}  // namespace engine
