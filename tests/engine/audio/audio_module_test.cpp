/*
 * Checks that sources keep counting and timing their clips when no sound can come out, either
 * because the audio device fails to open or because the engine has no AudioModule. The first test
 * forces the failure through an environment variable, which must be set before the module is added
 * and is put back at the end.
 */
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
