/*
 * Mixes several sound streams into one 16-bit stereo buffer, with control calls on the main thread
 * and mixing in the audio callback. The two sides meet in the slots' atomics: the mix takes the
 * raw `playing` pointer, while `owned` keeps the stream alive for the main thread. A stream
 * leaving its slot goes to `retired_` with the current mix count, and `CollectRetired` frees it
 * once that count has grown. `framesMixed_` grows even when no slot sounds, so it can serve as the
 * clock for `Freeze` and `Thaw`.
 */
#include "engine/audio/stream_mixer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {

StreamMixer::StreamMixer(int slots)
    : slotCount_(std::max(slots, 0)), slots_(std::make_unique<Slot[]>(static_cast<std::size_t>(slotCount_))) {}

// A stream that has ended still occupies its slot, since `owned` is emptied only by `Halt` or by
// the next `Play` there.
int StreamMixer::FreeSlot() const {
  for (int i = 0; i < slotCount_; ++i) {
    if (!slots_[static_cast<std::size_t>(i)].owned) return i;
  }
  return -1;
}

void StreamMixer::Play(int slot, std::unique_ptr<AudioStream> stream, int volume) {
  if (!Valid(slot)) return;
  Halt(slot);
  Slot& s = slots_[static_cast<std::size_t>(slot)];
  s.volume = std::clamp(volume, 0, kMaxVolume);
  s.paused = false;
  s.over = false;
  s.frozen = false;
  s.owned = std::move(stream);
  // Published last: a mix that sees the new pointer also sees the flags and volume set above.
  s.playing = s.owned.get();
}

void StreamMixer::Halt(int slot) {
  if (!Valid(slot)) return;
  Slot& s = slots_[static_cast<std::size_t>(slot)];
  if (!s.owned) return;
  s.playing = nullptr;
  // Read after the stream left the slot: a mix still reading it ends after this count.
  retired_.push_back({std::move(s.owned), mixes_.load()});
}

void StreamMixer::SetVolume(int slot, int volume) {
  if (Valid(slot)) slots_[static_cast<std::size_t>(slot)].volume = std::clamp(volume, 0, kMaxVolume);
}

int StreamMixer::Volume(int slot) const {
  return Valid(slot) ? slots_[static_cast<std::size_t>(slot)].volume.load() : 0;
}

void StreamMixer::SetPaused(int slot, bool paused) {
  if (Valid(slot)) slots_[static_cast<std::size_t>(slot)].paused = paused;
}

bool StreamMixer::Paused(int slot) const { return Valid(slot) && slots_[static_cast<std::size_t>(slot)].paused; }

bool StreamMixer::Playing(int slot) const {
  if (!Valid(slot)) return false;
  const Slot& s = slots_[static_cast<std::size_t>(slot)];
  return s.owned && !s.over;
}

void StreamMixer::Freeze(int slot, std::uint64_t clock) {
  // A second `Freeze` is ignored, or it would overwrite `frozenAt` and lose the frames already
  // passed.
  if (!Valid(slot) || !Repeats(slot) || Frozen(slot)) return;
  Slot& s = slots_[static_cast<std::size_t>(slot)];
  s.frozenAt = clock;
  s.frozen = true;
}

void StreamMixer::CatchUp(int slot, std::uint64_t clock) {
  if (!Frozen(slot)) return;
  Slot& s = slots_[static_cast<std::size_t>(slot)];
  // Frozen at 1000 with a period of 2000, a clock of 5500 skips 4500 % 2000 = 500 frames. The
  // period is not zero, because `Freeze` accepts only repeating streams. `clock` must not be below
  // `frozenAt`: the subtraction is unsigned.
  s.owned->Skip(static_cast<std::size_t>((clock - s.frozenAt) % s.owned->period()));
  s.frozenAt = clock;
}

void StreamMixer::Thaw(int slot, std::uint64_t clock) {
  if (!Frozen(slot)) return;
  CatchUp(slot, clock);
  slots_[static_cast<std::size_t>(slot)].frozen = false;
}

bool StreamMixer::Frozen(int slot) const {
  return Valid(slot) && slots_[static_cast<std::size_t>(slot)].owned && slots_[static_cast<std::size_t>(slot)].frozen;
}

bool StreamMixer::Repeats(int slot) const {
  return Valid(slot) && slots_[static_cast<std::size_t>(slot)].owned &&
         slots_[static_cast<std::size_t>(slot)].owned->period() > 0;
}

bool StreamMixer::Audible() const {
  for (int i = 0; i < slotCount_; ++i) {
    const Slot& s = slots_[static_cast<std::size_t>(i)];
    if (s.owned && !s.over && !s.paused && !s.frozen) return true;
  }
  return false;
}

void StreamMixer::CollectRetired() {
  const std::uint64_t now = mixes_.load();
  // Strictly greater: a stream retired at count 7 may still be read by the mix that makes it 8.
  std::erase_if(retired_, [now](const Retired& r) { return now > r.mixesThen; });
}

void StreamMixer::MixInto(std::int16_t* out, std::size_t frames) {
  for (int n = 0; n < slotCount_; ++n) {
    Slot& slot = slots_[static_cast<std::size_t>(n)];
    AudioStream* stream = slot.playing.load();
    if (!stream || slot.paused.load() || slot.over.load() || slot.frozen.load()) continue;
    const int volume = slot.volume.load();
    for (std::size_t done = 0; done < frames;) {
      const std::size_t wanted = std::min(frames - done, kScratchFrames);
      const std::size_t got = stream->Read(scratch_.data(), wanted);
      std::int16_t* to = out + 2 * done;
      for (std::size_t i = 0; i < 2 * got; ++i) {
        // As SDL mixes a channel at a volume: scaled, truncated, added, clamped.
        const int mixed = to[i] + scratch_[i] * volume / kMaxVolume;
        // Clamped after each slot, so slot order can affect a loud mix: 32000 + 1000 becomes 32767
        // before the next stream is added.
        to[i] = static_cast<std::int16_t>(std::clamp(mixed, -32768, 32767));
      }
      done += got;
      if (got < wanted) {
        slot.over = true;
        break;
      }
    }
  }
  framesMixed_.fetch_add(frames);
  // Counted after the last read, since a higher count tells `CollectRetired` that this mix has
  // finished with its streams.
  mixes_.fetch_add(1);
}

void StreamMixer::Callback(void* self, std::uint8_t* stream, int bytes) {
  // Signed 16-bit: silence is zero.
  std::memset(stream, 0, static_cast<std::size_t>(bytes));
  // A frame is two samples of two bytes, so 4096 bytes are 1024 frames.
  static_cast<StreamMixer*>(self)->MixInto(reinterpret_cast<std::int16_t*>(stream),
                                           static_cast<std::size_t>(bytes) / (2 * sizeof(std::int16_t)));
}

}  // namespace engine
