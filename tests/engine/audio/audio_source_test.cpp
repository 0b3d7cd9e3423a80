#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/audio_module.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace engine {
namespace {

AudioClipPtr SilentClip(const std::string& name, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->samples.assign(static_cast<std::size_t>(seconds * AudioClip::kSampleRate) * AudioClip::kChannels, 0);
  return clip;
}

class AudioSourceTest : public ::testing::Test {
 protected:
  explicit AudioSourceTest(bool silent = false) {
    // Never a real sound card, even when run by hand outside ctest.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    audio = engine.AddModule(std::make_unique<AudioModule>(AudioModule::Options{.startSilent = silent}));
    source = engine.scene().CreateRoot("Sound")->AddComponent<AudioSource>();
  }
  [[nodiscard]] std::vector<int> Volumes() const {
    std::vector<int> volumes;
    for (const auto& channel : audio->ChannelsOf(*source)) volumes.push_back(channel.mixerVolume);
    return volumes;
  }

  Engine engine{std::make_unique<VirtualBackend>()};
  AudioModule* audio = nullptr;
  AudioSource* source = nullptr;
  // Long enough that the dummy device, which plays in real time, never reaches the end.
  AudioClipPtr music = SilentClip("music", 60.f);
  AudioClipPtr click = SilentClip("click", 30.f);
  AudioClipPtr blast = SilentClip("blast", 30.f);
};

TEST_F(AudioSourceTest, PlaysTheClipAndOverlappingOneShots) {
  ASSERT_FALSE(audio->silent());
  source->clip = music;
  source->loop = true;
  source->Play();
  source->PlayOneShot(click);
  source->PlayOneShot(blast, 0.5f);
  EXPECT_EQ(source->playCount(), 3);
  EXPECT_EQ(source->lastClipName(), "blast");
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(Volumes(), (std::vector<int>{128, 128, 64}));

  // Play again restarts the clip on its own; one-shots carry on.
  source->Play();
  EXPECT_EQ(source->playCount(), 4);
  EXPECT_EQ(source->lastClipName(), "music");
  EXPECT_EQ(audio->ChannelsOf(*source).size(), 3u);

  // No clip: nothing plays and nothing is counted.
  source->PlayOneShot(nullptr);
  source->clip = nullptr;
  source->Play();
  EXPECT_EQ(source->playCount(), 4);
  EXPECT_EQ(source->lastClipName(), "music");
}

TEST_F(AudioSourceTest, MuteAndVolumeAreAppliedEveryFrame) {
  source->clip = music;
  source->Play();
  source->PlayOneShot(click, 0.5f);
  source->mute = true;
  engine.Step();
  EXPECT_EQ(Volumes(), (std::vector<int>{0, 0}));
  EXPECT_TRUE(source->isPlaying());  // muted is still playing, just not heard

  source->mute = false;
  source->volume = 0.25f;
  engine.Step();
  EXPECT_EQ(Volumes(), (std::vector<int>{32, 16}));
}

TEST_F(AudioSourceTest, AMutedSourceIsSilentFromTheFirstSample) {
  source->mute = true;
  source->PlayOneShot(click);
  EXPECT_EQ(Volumes(), (std::vector<int>{0}));
  EXPECT_EQ(source->playCount(), 1);
}

TEST_F(AudioSourceTest, PauseHoldsAndStopEndsEverything) {
  source->clip = music;
  source->loop = true;
  source->Play();
  source->PlayOneShot(click);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  ASSERT_EQ(audio->ChannelsOf(*source).size(), 2u);
  EXPECT_TRUE(audio->ChannelsOf(*source)[0].paused);
  EXPECT_FALSE(audio->ChannelsOf(*source)[1].paused);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(audio->ChannelsOf(*source)[0].paused);

  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(audio->ChannelsOf(*source).empty());
}

TEST_F(AudioSourceTest, SourcesKeepToTheirOwnChannels) {
  auto* other = engine.scene().CreateRoot("Music")->AddComponent<AudioSource>();
  other->clip = music;
  other->Play();
  source->PlayOneShot(click);
  source->mute = true;
  engine.Step();
  EXPECT_EQ(Volumes(), (std::vector<int>{0}));
  ASSERT_EQ(audio->ChannelsOf(*other).size(), 1u);
  EXPECT_EQ(audio->ChannelsOf(*other)[0].mixerVolume, 128);
  source->Stop();
  EXPECT_TRUE(other->isPlaying());
}

TEST_F(AudioSourceTest, DisablingTheObjectStopsItsSounds) {
  source->clip = music;
  source->Play();
  source->PlayOneShot(click);
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(audio->ChannelsOf(*source).empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheObjectWakes) {
  auto tree = std::make_unique<GameObject>("Music");
  auto* awake = tree->AddComponent<AudioSource>();
  awake->clip = music;
  awake->loop = true;
  awake->playOnAwake = true;
  EXPECT_EQ(awake->playCount(), 0);
  engine.scene().AddRoot(std::move(tree));
  EXPECT_EQ(awake->playCount(), 1);
  EXPECT_TRUE(awake->isPlaying());
}

class SilentAudioSourceTest : public AudioSourceTest {
 protected:
  SilentAudioSourceTest() : AudioSourceTest(true) {}
};

TEST_F(SilentAudioSourceTest, CountsAndTimesClipsOnTheUnscaledClock) {
  ASSERT_TRUE(audio->silent());
  source->clip = SilentClip("jingle", 1.f);
  source->Play();
  source->PlayOneShot(click);
  EXPECT_EQ(source->playCount(), 2);
  EXPECT_EQ(source->lastClipName(), "click");
  EXPECT_TRUE(audio->ChannelsOf(*source).empty());
  EXPECT_TRUE(source->isPlaying());

  Time::timeScale = 0.f;  // a paused game does not hold the sound back
  engine.Advance(0.5);
  EXPECT_TRUE(source->isPlaying());
  source->Pause();
  engine.Advance(2.0);
  EXPECT_FALSE(source->isPlaying());
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  engine.Advance(0.4);
  EXPECT_TRUE(source->isPlaying());
  engine.Advance(0.2);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentAudioSourceTest, ALoopingClipPlaysUntilStopped) {
  source->clip = SilentClip("loop", 0.1f);
  source->loop = true;
  source->Play();
  engine.Advance(5.0);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace engine
