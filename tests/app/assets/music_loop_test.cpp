#include "app/assets/music_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/assets/game_sounds.h"

namespace app {
namespace {

// Reads `frames` frames from `stream`, `block` at a time.
std::vector<std::int16_t> ReadInBlocks(engine::AudioStream& stream, std::size_t frames, std::size_t block) {
  std::vector<std::int16_t> samples(frames * 2);
  std::size_t got = 0;
  while (got < frames) {
    const std::size_t n = stream.Read(samples.data() + 2 * got, std::min(block, frames - got));
    if (n == 0) break;
    got += n;
  }
  samples.resize(got * 2);
  return samples;
}

// The loop made at once, the way it was before it was streamed: every note into one buffer
// (what runs past the end wrapped onto the start), the echo run round the buffer twice so
// the end's echoes land on the start, the filter run through once before it filters so it
// enters the start in the state the end leaves, then scaled and brought to the clip rate.
std::vector<std::int16_t> MadeWhole(const MusicLoop::Score& score) {
  const int rate = score.rate;
  const long frames = static_cast<long>(score.seconds * rate);
  std::vector<float> left(static_cast<std::size_t>(frames)), right(static_cast<std::size_t>(frames));
  for (const SynthNote& note : score.notes) {
    SynthVoice voice(note, rate);
    long frame = ((static_cast<long>(note.start * rate) % frames) + frames) % frames;
    for (long remaining = voice.count(); remaining > 0; frame = 0) {
      const long n = std::min(remaining, frames - frame);
      voice.AddTo(&left[static_cast<std::size_t>(frame)], &right[static_cast<std::size_t>(frame)], n);
      remaining -= n;
    }
  }
  const long lag = static_cast<long>(score.echoSeconds * rate);
  std::vector<float> wetL(left.size()), wetR(right.size());
  for (int pass = 0; pass < 2; ++pass) {
    for (long i = 0; i < frames; ++i) {
      if (i < lag && pass == 0) continue;
      const auto j = static_cast<std::size_t>((i - lag + frames) % frames), k = static_cast<std::size_t>(i);
      wetL[k] = score.echoFeedback * (right[j] + wetR[j]);
      wetR[k] = score.echoFeedback * (left[j] + wetL[j]);
    }
  }
  for (std::size_t k = 0; k < left.size(); ++k) {
    left[k] += score.echoMix * wetL[k];
    right[k] += score.echoMix * wetR[k];
  }
  const float alpha = OnePoleAlpha(score.lowPassHz, rate);
  float loudest = 0.f;
  for (auto* channel : {&left, &right}) {
    float y = 0.f;
    for (float x : *channel) y += alpha * (x - y);
    for (float& x : *channel) {
      y += alpha * (x - y);
      x = y;
      loudest = std::max(loudest, std::abs(x));
    }
  }
  const float gain = loudest > 0.f ? score.peak / loudest : 0.f;
  const auto clipFrames = static_cast<long>(static_cast<double>(frames) * SynthBuffer::kClipRate / rate);
  const double step = static_cast<double>(rate) / SynthBuffer::kClipRate;
  std::vector<std::int16_t> samples(static_cast<std::size_t>(clipFrames) * 2);
  for (long i = 0; i < clipFrames; ++i) {
    const double pos = static_cast<double>(i) * step;
    const long a = static_cast<long>(pos);
    const long b = a + 1 < frames ? a + 1 : 0;
    const float frac = static_cast<float>(pos - static_cast<double>(a));
    const auto ia = static_cast<std::size_t>(a), ib = static_cast<std::size_t>(b), o = 2 * static_cast<std::size_t>(i);
    samples[o] = ClipSample(left[ia] + (left[ib] - left[ia]) * frac, gain);
    samples[o + 1] = ClipSample(right[ia] + (right[ib] - right[ia]) * frac, gain);
  }
  return samples;
}

// The first frame that differs, for a readable failure.
std::string FirstDifference(const std::vector<std::int16_t>& got, const std::vector<std::int16_t>& expected) {
  if (got.size() != expected.size())
    return std::to_string(got.size() / 2) + " frames, not " + std::to_string(expected.size() / 2);
  for (std::size_t i = 0; i < got.size(); ++i) {
    if (got[i] != expected[i]) {
      return "frame " + std::to_string(i / 2) + " channel " + std::to_string(i % 2) + ": " + std::to_string(got[i]) +
             " instead of " + std::to_string(expected[i]);
    }
  }
  return "";
}

// The first two chords as a loop of their own.
MusicLoop::Score ShortScore() {
  MusicLoop::Score score = GameSounds::MusicScore();
  score.seconds = 8.0;
  std::erase_if(score.notes, [](const SynthNote& note) { return note.start >= 8.0; });
  return score;
}

class GameMusicTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { loop_ = MusicLoop::Prepare(GameSounds::MusicScore()); }
  static void TearDownTestSuite() { loop_.reset(); }
  static inline std::shared_ptr<const MusicLoop> loop_;
};

// Played once through, the stream is the loop as it was made whole, sample for sample: the
// game's music, and scores that take the other ways through (at the clip rate, with a filter
// so slow that its state from the end is felt long after the start).
TEST_F(GameMusicTest, OnceThroughIsTheLoopMadeWhole) {
  ASSERT_NE(loop_, nullptr);
  const auto frames = static_cast<std::size_t>(loop_->frames());
  EXPECT_EQ(frames, 24u * 44100u);
  const std::vector<std::int16_t> once = ReadInBlocks(*loop_->Open(false), frames + 1000, 512);
  ASSERT_EQ(once.size(), 2 * frames) << "a stream that does not loop ends after one time through";
  EXPECT_EQ(FirstDifference(once, MadeWhole(GameSounds::MusicScore())), "");

  const MusicLoop::Score shortScore = ShortScore();
  for (const auto& [rate, cutoff] : {std::pair{44100, 5000.f}, std::pair{22050, 3.f}}) {
    SCOPED_TRACE(std::to_string(rate) + " Hz, filter at " + std::to_string(cutoff) + " Hz");
    MusicLoop::Score score = shortScore;
    score.rate = rate;
    score.lowPassHz = cutoff;
    const std::shared_ptr<const MusicLoop> loop = MusicLoop::Prepare(score);
    ASSERT_NE(loop, nullptr);
    const std::vector<std::int16_t> whole = MadeWhole(score);
    EXPECT_EQ(FirstDifference(ReadInBlocks(*loop->Open(false), whole.size(), 333), whole), "");
  }
}

// Blocks of any size, none of which divides the loop, make the same samples, round the seam
// and on: the loop played in a row, without a gap or a jump.
TEST_F(GameMusicTest, BlocksOfAnySizeMakeTheSameLoopRoundAndRound) {
  ASSERT_NE(loop_, nullptr);
  const auto frames = static_cast<std::size_t>(loop_->frames());
  const std::vector<std::int16_t> once = ReadInBlocks(*loop_->Open(false), frames, frames);
  ASSERT_EQ(once.size(), 2 * frames);
  const std::size_t total = 2 * frames + frames / 3;
  for (const std::size_t block : {std::size_t{1}, std::size_t{257}, std::size_t{4099}, std::size_t{65537}}) {
    SCOPED_TRACE(block);
    const std::vector<std::int16_t> played = ReadInBlocks(*loop_->Open(true), total, block);
    ASSERT_EQ(played.size(), 2 * total);
    for (std::size_t i = 0; i < played.size(); ++i) {
      if (played[i] != once[i % once.size()]) {
        ADD_FAILURE() << "frame " << i / 2 << " of the play (" << (i / 2) % frames << " of the loop), channel " << i % 2
                      << ": " << played[i] << " instead of " << once[i % once.size()];
        break;
      }
    }
  }
}

// The second time through stops once it repeats the first bit for bit (the echo of the end
// died away, then the filter caught up): the loop is still the one made whole with the echo
// run round it twice, whichever way the preparation went. A short echo that dies within the
// loop stops early, at either rate; the music's echo comes back for longer than this loop, so
// it goes all the way round; a filter so slow that it never catches up goes round once more.
// (The game's own music stops early too: OnceThroughIsTheLoopMadeWhole.)
TEST(MusicLoopTest, PreparedLoopIsTheLoopWithItsEchoRunRoundTwice) {
  struct Case {
    const char* name;
    int rate;
    double echoSeconds;
    float feedback;
    float lowPassHz;
    std::size_t block;
  };
  const Case cases[] = {
      {"a short echo", 22050, 0.05, 0.6f, 5000.f, 333},
      {"a short echo at the clip rate", 44100, 0.05, 0.6f, 5000.f, 4410},
      {"an echo that comes back for longer than the loop", 22050, 0.5625, 0.35f, 5000.f, 777},
      {"a filter that never settles", 22050, 0.05, 0.3f, 0.01f, 2048},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MusicLoop::Score score = ShortScore();
    score.rate = c.rate;
    score.echoSeconds = c.echoSeconds;
    score.echoFeedback = c.feedback;
    score.lowPassHz = c.lowPassHz;
    // The loudest note late in the loop, where the second time through has already stopped.
    SynthNote loud;
    loud.start = 6.0;
    loud.length = 1.0;
    loud.frequency = 220.0;
    loud.amplitude = 0.8f;
    score.notes.push_back(loud);
    const std::shared_ptr<const MusicLoop> loop = MusicLoop::Prepare(score);
    ASSERT_NE(loop, nullptr);
    const std::vector<std::int16_t> whole = MadeWhole(score);
    EXPECT_EQ(FirstDifference(ReadInBlocks(*loop->Open(false), whole.size() / 2, c.block), whole), "");
  }
}

TEST(MusicLoopTest, AScoreThatCannotLoopIsNotMade) {
  MusicLoop::Score score = GameSounds::MusicScore();
  score.echoSeconds = score.seconds;  // an echo as long as the loop
  EXPECT_EQ(MusicLoop::Prepare(score), nullptr);
  score = GameSounds::MusicScore();
  score.rate = 96000;
  EXPECT_EQ(MusicLoop::Prepare(score), nullptr);
  score.rate = 22050;
  score.seconds = 0;
  EXPECT_EQ(MusicLoop::Prepare(score), nullptr);
  score = GameSounds::MusicScore();
  score.seconds = 6.0;  // shorter than its pads
  EXPECT_EQ(MusicLoop::Prepare(score), nullptr);
}

TEST(MusicLoopTest, AStopAskedForMakesNothing) {
  std::stop_source stop;
  stop.request_stop();
  EXPECT_EQ(MusicLoop::Prepare(GameSounds::MusicScore(), stop.get_token()), nullptr);
}

}  // namespace
}  // namespace app
