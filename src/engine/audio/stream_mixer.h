#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_stream.h"

namespace engine {

/// Mixes sounds into the output: slots, each a stream with its own volume (0..128, applied
/// as SDL_MixAudioFormat applies it) and pause, mixed in slot order. The main thread starts,
/// changes and stops them through atomics; the audio thread calls `MixInto`, which reads
/// the streams without allocating or locking. A stream taken out of its slot is freed on a
/// later `CollectRetired`, once the audio thread cannot be reading it any more.
class StreamMixer {
 public:
  static constexpr int kSlots = 4;
  /// A slot's full volume, as SDL counts it.
  static constexpr int kMaxVolume = 128;

  explicit StreamMixer(int slots = kSlots);
  StreamMixer(const StreamMixer&) = delete;
  StreamMixer& operator=(const StreamMixer&) = delete;

  /// A slot without a stream, or -1.
  [[nodiscard]] int FreeSlot() const;
  void Play(int slot, std::unique_ptr<AudioStream> stream, int volume);
  void Halt(int slot);
  void SetVolume(int slot, int volume);
  [[nodiscard]] int Volume(int slot) const;
  void SetPaused(int slot, bool paused);
  [[nodiscard]] bool Paused(int slot) const;
  /// A stream is in the slot and is not over (paused counts).
  [[nodiscard]] bool Playing(int slot) const;
  /// Holds a slot's stream back from the mix, for a stream that repeats itself and is mixed
  /// at volume 0: it would add nothing, and `Thaw` puts it where it would be by then.
  /// `clock` is `framesMixed()` plus any frames that passed while nothing was mixing.
  void Freeze(int slot, std::uint64_t clock);
  /// Moves the held stream on by the frames since `Freeze` or the last catch-up (whole
  /// periods left out); it stays held. Main thread, while a mix may run.
  void CatchUp(int slot, std::uint64_t clock);
  /// Catches up and mixes the stream again. Call while no mix runs (the audio device
  /// locked or closed), or the frames mixed meanwhile are missed.
  void Thaw(int slot, std::uint64_t clock);
  [[nodiscard]] bool Frozen(int slot) const;
  /// The slot's stream repeats itself (see `AudioStream::period`).
  [[nodiscard]] bool Repeats(int slot) const;
  /// Some slot would add to the output: a stream playing, neither paused nor frozen.
  [[nodiscard]] bool Audible() const;
  /// Frames mixed so far.
  [[nodiscard]] std::uint64_t framesMixed() const { return framesMixed_.load(); }
  /// Frees every retired stream: only while no mix runs or can run.
  void CollectAllRetired() { retired_.clear(); }
  /// Frees the streams the audio thread is done with. Main thread.
  void CollectRetired();

  /// Adds every playing stream's next `frames` frames to `out` (16-bit stereo, saturating).
  /// Audio thread.
  void MixInto(std::int16_t* out, std::size_t frames);
  /// For SDL's audio callback: `self` is the mixer; `stream` is filled with silence first.
  static void Callback(void* self, std::uint8_t* stream, int bytes);
  [[nodiscard]] int slots() const { return slotCount_; }

 private:
  struct Slot {
    std::atomic<AudioStream*> playing{nullptr};
    std::atomic<int> volume{0};
    std::atomic<bool> paused{false};
    std::atomic<bool> over{false};
    std::atomic<bool> frozen{false};
    std::uint64_t frozenAt = 0;
    // The owner of `playing`, touched by the main thread only.
    std::unique_ptr<AudioStream> owned;
  };
  struct Retired {
    std::unique_ptr<AudioStream> stream;
    std::uint64_t mixesThen = 0;
  };
  [[nodiscard]] bool Valid(int slot) const { return slot >= 0 && slot < slotCount_; }

  // One device buffer: a stream is read once a callback.
  static constexpr std::size_t kScratchFrames = 1024;
  int slotCount_;
  std::unique_ptr<Slot[]> slots_;
  // Mixes finished by the audio thread: a stream retired when the count was n is unused once
  // it has passed n.
  std::atomic<std::uint64_t> mixes_{0};
  std::atomic<std::uint64_t> framesMixed_{0};
  std::vector<Retired> retired_;
  std::array<std::int16_t, 2 * kScratchFrames> scratch_{};
};

}  // namespace engine
