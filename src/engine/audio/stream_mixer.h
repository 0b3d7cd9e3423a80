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
  std::vector<Retired> retired_;
  std::array<std::int16_t, 2 * kScratchFrames> scratch_{};
};

}  // namespace engine
