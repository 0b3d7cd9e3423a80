#include "engine/audio/audio_module.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// A driver that does not exist fails the way a machine without a sound card does.
TEST(AudioModuleTest, ADeviceThatCannotOpenIsLoggedOnceAndPlaysSilently) {
  const char* old = std::getenv("SDL_AUDIODRIVER");
  // The value is copied because setenv may invalidate the pointer from getenv. An empty optional
  // means the variable was unset, which differs from set but empty.
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    const int warnings = Log::Count(LogLevel::Warning);
    Engine engine(std::make_unique<VirtualBackend>());
    AudioModule* audio = engine.AddModule(std::make_unique<AudioModule>());
    EXPECT_EQ(AudioModule::current(), audio);
    EXPECT_TRUE(audio->silent());
    EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1);

    auto* source = engine.scene().CreateRoot("Sound")->AddComponent<AudioSource>();
    auto clip = std::make_shared<AudioClip>();
    clip->name = "click";
    clip->samples.assign(4410, 0);
    source->PlayOneShot(clip);
    source->clip = clip;
    source->Play();
    engine.Step();
    EXPECT_EQ(source->playCount(), 2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1);
  }
  // The inner scope has destroyed the engine and its module, so current() must no longer point at
  // it.
  EXPECT_EQ(AudioModule::current(), nullptr);
  if (saved) {
    setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

// Sets SDL's audio driver for one test and puts the old one back.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) saved_ = old;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    if (saved_) {
      setenv("SDL_AUDIODRIVER", saved_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  std::optional<std::string> saved_;
};

AudioClipPtr Tone(const char* name, int frames) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->samples.assign(static_cast<std::size_t>(2 * frames), 1000);
  return clip;
}

// The dummy driver opens a real device with its own thread; when it rests follows the
// engine's clock.
TEST(AudioModuleTest, TheDeviceRestsThroughASilenceAndWakesForTheNextSound) {
  const AudioDriver dummy("dummy");
  Engine engine(std::make_unique<VirtualBackend>());
  AudioModule* audio = engine.AddModule(std::make_unique<AudioModule>());
  ASSERT_FALSE(audio->silent());
  EXPECT_TRUE(audio->deviceRunning());
  // Music switched off: it plays on at volume 0.
  auto* music = engine.scene().CreateRoot("Music")->AddComponent<AudioSource>();
  music->clip = Tone("music", 44100);
  music->loop = true;
  music->mute = true;
  music->Play();
  engine.Step();
  const double silentFrom = engine.backend().Now();
  EXPECT_DOUBLE_EQ(audio->NextWorkDue(engine), silentFrom + AudioModule::kCloseAfterSilence)
      << "the loop wakes to close the device";
  engine.Advance(AudioModule::kCloseAfterSilence - 0.1);
  EXPECT_TRUE(audio->deviceRunning());
  engine.Advance(0.2);
  EXPECT_FALSE(audio->deviceRunning());
  EXPECT_TRUE(music->isPlaying()) << "the music is still playing, unheard";
  EXPECT_EQ(audio->NextWorkDue(engine), kNoWorkDue);

  // A sound opens it at once, before the frame ends.
  auto* sound = engine.scene().CreateRoot("Sound")->AddComponent<AudioSource>();
  sound->PlayOneShot(Tone("click", 4410));
  EXPECT_TRUE(audio->deviceRunning());
  EXPECT_EQ(audio->NextWorkDue(engine), kWorkDueNow) << "a sound that ends is watched";
  sound->Stop();
  engine.Advance(AudioModule::kCloseAfterSilence + 0.1);
  EXPECT_FALSE(audio->deviceRunning());

  // So does the music switched on again.
  music->mute = false;
  engine.Step();
  EXPECT_TRUE(audio->deviceRunning());
  EXPECT_EQ(audio->NextWorkDue(engine), kNoWorkDue) << "music heard plays on in the audio thread";
  engine.Advance(AudioModule::kCloseAfterSilence + 0.1);
  EXPECT_TRUE(audio->deviceRunning());
}

// The music asked for while the scene is built is made only once the first frame is out:
// its making never competes with the start.
TEST(AudioModuleTest, AClipMadeInBackgroundIsAskedForAfterTheFirstFrame) {
  const AudioDriver dummy("dummy");
  Engine engine(std::make_unique<VirtualBackend>());
  AudioModule* audio = engine.AddModule(std::make_unique<AudioModule>());
  ASSERT_FALSE(audio->silent());
  const AudioClipPtr music = AudioClip::MakeInBackground(
      "music", 0.1f, [](std::stop_token) { return std::vector<std::int16_t>(2 * 4410, 500); }, true);
  auto* source = engine.scene().CreateRoot("Music")->AddComponent<AudioSource>();
  source->clip = music;
  source->loop = true;
  source->Play();
  EXPECT_FALSE(music->askedToMake());
  ASSERT_EQ(audio->ChannelsOf(*source).size(), 1u);
  EXPECT_TRUE(audio->ChannelsOf(*source)[0].waiting);
  // A clip in memory plays at once, first frame or not.
  auto* sound = engine.scene().CreateRoot("Sound")->AddComponent<AudioSource>();
  sound->PlayOneShot(Tone("click", 4410));
  ASSERT_EQ(audio->ChannelsOf(*sound).size(), 1u);
  EXPECT_FALSE(audio->ChannelsOf(*sound)[0].waiting);
  engine.Step();
  EXPECT_FALSE(music->askedToMake()) << "asked for within the first frame";
  engine.Step();
  EXPECT_TRUE(music->askedToMake());
  music->WaitUntilReady();
  engine.Step();
  ASSERT_EQ(audio->ChannelsOf(*source).size(), 1u);
  EXPECT_FALSE(audio->ChannelsOf(*source)[0].waiting) << "it plays once made";
}

TEST(AudioModuleTest, WithoutAModuleSourcesStillCount) {
  Engine engine(std::make_unique<VirtualBackend>());
  auto* source = engine.scene().CreateRoot("Sound")->AddComponent<AudioSource>();
  auto clip = std::make_shared<AudioClip>();
  clip->name = "click";
  // 88200 interleaved samples are one second of stereo, so advancing by 1.1 seconds passes the
  // end.
  clip->samples.assign(44100 * 2, 0);
  source->clip = clip;
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  engine.Advance(1.1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->playCount(), 1);
}

}  // namespace
}  // namespace engine
