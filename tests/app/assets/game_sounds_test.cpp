/*
 * Checks the generated sound clips by their samples rather than by ear. The parameterised suite
 * makes each listed effect and holds it to limits on length, loudness and quiet ends, while the
 * later tests compare clips with one another and inspect the music where it wraps. Peak and RMS
 * figures come from Measure, and the music is first drained from its stream into an ordinary clip
 * by MusicOnce, so it can be measured like an effect. Samples are interleaved 16-bit stereo, so
 * one frame is two entries.
 */
#include "app/assets/game_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>

namespace app {
namespace {

struct Level {
  int peak = 0;
  double rms = 0;  // of full scale
};

// Peak stays in raw sample units while RMS is divided by 32768, so a constant sample of 16384
// gives a peak of 16384 and an RMS of 0.5. Widening to int before abs lets -32768 become 32768. An
// empty clip would divide zero by zero, so callers need samples first.
Level Measure(const engine::AudioClip& clip) {
  Level level;
  double sum = 0;
  for (std::int16_t s : clip.samples) {
    level.peak = std::max(level.peak, std::abs(static_cast<int>(s)));
    sum += static_cast<double>(s) * s;
  }
  level.rms = std::sqrt(sum / static_cast<double>(clip.samples.size())) / 32768.0;
  return level;
}

struct EffectCase {
  const char* name;
  // A std::function holds both plain functions and the lambdas that fix a variant number.
  std::function<engine::AudioClipPtr()> make;
  float maxSeconds;
  friend void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.name; }
};

class GameSoundEffectTest : public ::testing::TestWithParam<EffectCase> {};

TEST_P(GameSoundEffectTest, ShortCleanAndAudible) {
  const engine::AudioClipPtr clip = GetParam().make();
  ASSERT_TRUE(clip);
  ASSERT_FALSE(clip->samples.empty());
  EXPECT_EQ(clip->samples.size() % 2, 0u) << "stereo frames";
  EXPECT_LE(clip->length(), GetParam().maxSeconds);
  const Level level = Measure(*clip);
  EXPECT_LT(level.peak, 32000) << "headroom, no clipping";
  EXPECT_GT(level.peak, 8000) << "audible";
  EXPECT_GT(level.rms, 0.01);
  // It fades in and out: no click at either end.
  const std::size_t n = clip->samples.size();
  // Four samples are two stereo frames at each end. The limit at the end is ten times tighter than
  // at the start, so an effect may begin with a quick attack but has to die away almost to
  // silence.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_LT(std::abs(clip->samples[i]), 3000) << "start sample " << i;
    EXPECT_LT(std::abs(clip->samples[n - 1 - i]), 300) << "end sample " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Effects, GameSoundEffectTest,
                         ::testing::Values(EffectCase{"Click", &GameSounds::Click, 0.1f},
                                           EffectCase{"Place", &GameSounds::Place, 0.3f},
                                           EffectCase{"Blast1", [] { return GameSounds::Blast(0); }, 0.2f},
                                           EffectCase{"Blast3", [] { return GameSounds::Blast(2); }, 0.2f},
                                           EffectCase{"SingleLine", [] { return GameSounds::SingleLine(0); }, 1.5f},
                                           EffectCase{"SingleLineB", [] { return GameSounds::SingleLine(1); }, 1.5f},
                                           EffectCase{"DoubleLine", &GameSounds::DoubleLine, 2.f},
                                           EffectCase{"MultiLine", &GameSounds::MultiLine, 2.5f},
                                           EffectCase{"GameOver", &GameSounds::GameOver, 3.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameSoundsTest, VariantsDifferAndMoreLinesSoundRicher) {
  std::set<std::string> names;
  // Whole sample vectors are the set's keys, so two variants with identical sound would collapse
  // into one entry and leave the count short.
  std::set<std::vector<std::int16_t>> blasts;
  for (int v = 0; v < GameSounds::kBlastVariants; ++v) {
    const auto clip = GameSounds::Blast(v);
    names.insert(clip->name);
    blasts.insert(clip->samples);
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(GameSounds::kBlastVariants));
  EXPECT_EQ(blasts.size(), static_cast<std::size_t>(GameSounds::kBlastVariants));
  EXPECT_NE(GameSounds::SingleLine(0)->samples, GameSounds::SingleLine(1)->samples);
  EXPECT_LT(GameSounds::SingleLine(0)->length(), GameSounds::DoubleLine()->length());
  EXPECT_LT(GameSounds::DoubleLine()->length(), GameSounds::MultiLine()->length());
  // A cell's pop repeats every 0.025 s during a clearing, so it stays well below the chimes.
  EXPECT_LT(Measure(*GameSounds::Blast(0)).peak, Measure(*GameSounds::SingleLine(0)).peak / 2 + 2000);
}

// One time through the music, read from its stream.
engine::AudioClipPtr MusicOnce() {
  const std::shared_ptr<const MusicLoop> loop = MusicLoop::Prepare(GameSounds::MusicScore());
  if (!loop) return nullptr;
  auto clip = std::make_shared<engine::AudioClip>();
  // Read counts frames while the vector counts samples, hence the factor of two. A short read
  // yields null, which the caller's assertion reports, instead of a clip with a silent tail.
  clip->samples.resize(static_cast<std::size_t>(loop->frames()) * 2);
  if (loop->Open(false)->Read(clip->samples.data(), static_cast<std::size_t>(loop->frames())) !=
      static_cast<std::size_t>(loop->frames())) {
    return nullptr;
  }
  return clip;
}

TEST(GameSoundsTest, MusicLoopsWithoutASeam) {
  const auto music = MusicOnce();
  ASSERT_TRUE(music);
  EXPECT_GE(music->length(), 16.f);
  EXPECT_LE(music->length(), 30.f);
  const Level level = Measure(*music);
  EXPECT_LT(level.peak, 20000) << "music sits under the effects";
  EXPECT_GT(level.rms, 0.03);
  // The jump from the last frame back to the first is no bigger than the steps inside.
  const auto& s = music->samples;
  long largestStep = 0;
  // Going back two entries compares a sample with the previous one of the same channel; one entry
  // back would compare left with right.
  for (std::size_t i = 2; i < s.size(); ++i) largestStep = std::max(largestStep, std::labs(s[i] - s[i - 2]));
  for (int channel = 0; channel < 2; ++channel) {
    // Channel 0 compares the first entry with the second to last, channel 1 the second with the
    // last. If the largest inner step were 1200, a seam of up to 600 would pass.
    const long seam =
        std::labs(s[static_cast<std::size_t>(channel)] - s[s.size() - 2 + static_cast<std::size_t>(channel)]);
    EXPECT_LE(seam, largestStep / 2) << "channel " << channel;
  }
}

}  // namespace
}  // namespace app
