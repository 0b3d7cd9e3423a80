#include "engine/audio/stream_mixer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
namespace {

// Counts up from `first` (the same on both sides) for `frames` frames, or forever; says
// when it is gone.
class Ramp : public AudioStream {
 public:
  Ramp(int first, std::size_t frames, std::atomic<bool>* gone = nullptr) : next_(first), left_(frames), gone_(gone) {}
  ~Ramp() override {
    if (gone_) *gone_ = true;
  }
  std::size_t Read(std::int16_t* out, std::size_t frames) override {
    std::size_t n = 0;
    for (; n < frames && left_ > 0; ++n, --left_, ++next_)
      out[2 * n] = out[2 * n + 1] = static_cast<std::int16_t>(next_);
    return n;
  }

 private:
  int next_;
  std::size_t left_;
  std::atomic<bool>* gone_;
};

// 0, 1, ..., period - 1 over and over (the same on both sides); counts the frames read.
class Cycle : public AudioStream {
 public:
  explicit Cycle(int period, std::size_t* read = nullptr) : period_(period), read_(read) {}
  std::size_t Read(std::int16_t* out, std::size_t frames) override {
    for (std::size_t n = 0; n < frames; ++n, next_ = (next_ + 1) % period_)
      out[2 * n] = out[2 * n + 1] = static_cast<std::int16_t>(100 + next_);
    if (read_) *read_ += frames;
    return frames;
  }
  [[nodiscard]] std::size_t period() const override { return static_cast<std::size_t>(period_); }

 private:
  int period_;
  int next_ = 0;
  std::size_t* read_;
};

std::vector<std::int16_t> Mix(StreamMixer& mixer, std::vector<std::int16_t> under) {
  mixer.MixInto(under.data(), under.size() / 2);
  return under;
}

// At a volume, a stream is mixed in as SDL mixes a channel: scaled, added, held to full scale.
TEST(StreamMixerTest, MixesAtItsVolumeAsSdlMixesAChannel) {
  for (const int volume : {128, 100, 37, 0}) {
    SCOPED_TRACE(volume);
    StreamMixer mixer;
    mixer.Play(0, std::make_unique<Ramp>(32700, 100), volume);
    const std::vector<std::int16_t> under(200, -300);
    const std::vector<std::int16_t> mixed = Mix(mixer, under);

    std::vector<std::int16_t> ramp(200);
    Ramp(32700, 100).Read(ramp.data(), 100);
    std::vector<std::int16_t> expected = under;
    SDL_MixAudioFormat(reinterpret_cast<Uint8*>(expected.data()), reinterpret_cast<const Uint8*>(ramp.data()),
                       AUDIO_S16SYS, static_cast<Uint32>(ramp.size() * sizeof(std::int16_t)), volume);
    EXPECT_EQ(mixed, expected);
  }
}

TEST(StreamMixerTest, StreamsOverlapPausedOnesHoldAndEndedOnesStop) {
  StreamMixer mixer;
  mixer.Play(0, std::make_unique<Ramp>(0, 3), 128);
  mixer.Play(2, std::make_unique<Ramp>(1000, 100), 128);
  EXPECT_EQ(mixer.FreeSlot(), 1);
  EXPECT_EQ(Mix(mixer, std::vector<std::int16_t>(4, 0)), (std::vector<std::int16_t>{1000, 1000, 1002, 1002}));
  mixer.SetPaused(2, true);
  EXPECT_TRUE(mixer.Playing(2)) << "paused is still playing";
  // The first ends part-way through; the paused one is not read.
  EXPECT_EQ(Mix(mixer, std::vector<std::int16_t>(4, 0)), (std::vector<std::int16_t>{2, 2, 0, 0}));
  EXPECT_FALSE(mixer.Playing(0));
  mixer.SetPaused(2, false);
  EXPECT_EQ(Mix(mixer, std::vector<std::int16_t>(2, 0)), (std::vector<std::int16_t>{1002, 1002}))
      << "it goes on from where it was held";
  mixer.SetVolume(2, 64);
  EXPECT_EQ(mixer.Volume(2), 64);
  EXPECT_EQ(Mix(mixer, std::vector<std::int16_t>(2, 0)), (std::vector<std::int16_t>{501, 501}));
}

// A halted stream may still be in the middle of a mix on the audio thread: it is freed only
// once a mix has finished since.
TEST(StreamMixerTest, AHaltedStreamIsFreedOnlyAfterAMixHasPassed) {
  StreamMixer mixer;
  std::atomic<bool> gone = false;
  mixer.Play(1, std::make_unique<Ramp>(0, 1000, &gone), 128);
  (void)Mix(mixer, std::vector<std::int16_t>(2, 0));
  mixer.Halt(1);
  EXPECT_FALSE(mixer.Playing(1));
  EXPECT_EQ(mixer.FreeSlot(), 0);
  mixer.CollectRetired();
  EXPECT_FALSE(gone);
  EXPECT_EQ(Mix(mixer, std::vector<std::int16_t>(2, 7)), (std::vector<std::int16_t>{7, 7})) << "no longer mixed";
  mixer.CollectRetired();
  EXPECT_TRUE(gone);
}

// A repeating stream at volume 0 adds nothing: held back, it is not read at all, and when it
// is heard again it is where it would have been, sample for sample, whatever the time held
// (the frames mixed, and those that passed with nothing mixing).
TEST(StreamMixerTest, AHeldBackRepeatingStreamComesBackWhereItWouldBe) {
  struct Case {
    const char* what;
    std::size_t mixedWhileHeld;
    std::uint64_t passedUnmixed;
  };
  const Case cases[] = {{"within a period", 5, 0}, {"over many periods", 123, 0}, {"with time unmixed", 9, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StreamMixer heard, held;
    std::size_t read = 0;
    heard.Play(0, std::make_unique<Cycle>(7), 128);
    held.Play(0, std::make_unique<Cycle>(7, &read), 128);
    EXPECT_EQ(Mix(heard, std::vector<std::int16_t>(6, 0)), Mix(held, std::vector<std::int16_t>(6, 0)));
    heard.SetVolume(0, 0);
    held.SetVolume(0, 0);
    held.Freeze(0, held.framesMixed());
    EXPECT_TRUE(held.Frozen(0));
    EXPECT_FALSE(held.Audible());
    EXPECT_TRUE(held.Playing(0)) << "held back is still playing";
    const std::size_t readBefore = read;
    const std::vector<std::int16_t> under(2 * c.mixedWhileHeld, 3);
    EXPECT_EQ(Mix(held, under), under) << "silent while held";
    EXPECT_EQ(read, readBefore) << "not read while held";
    // The other mixer plays the same span through, at volume 0, the unmixed time included.
    (void)Mix(heard, std::vector<std::int16_t>(2 * (c.mixedWhileHeld + c.passedUnmixed), 0));
    heard.SetVolume(0, 128);
    held.SetVolume(0, 128);
    held.Thaw(0, held.framesMixed() + c.passedUnmixed);
    EXPECT_FALSE(held.Frozen(0));
    EXPECT_EQ(Mix(held, std::vector<std::int16_t>(40, 0)), Mix(heard, std::vector<std::int16_t>(40, 0)));
  }
}

// Only a stream that repeats itself is held back: one that ends must go on to its end.
TEST(StreamMixerTest, AStreamThatEndsIsNotHeldBack) {
  StreamMixer mixer;
  mixer.Play(0, std::make_unique<Ramp>(0, 10), 0);
  mixer.Freeze(0, mixer.framesMixed());
  EXPECT_FALSE(mixer.Frozen(0));
  EXPECT_TRUE(mixer.Audible());
  (void)Mix(mixer, std::vector<std::int16_t>(2 * 12, 0));
  EXPECT_FALSE(mixer.Playing(0)) << "it played out at volume 0";
  EXPECT_FALSE(mixer.Audible());
}

}  // namespace
}  // namespace engine
