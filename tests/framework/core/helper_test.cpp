/*
 * Checks a component that opens addresses, quits the application and plays sounds. The first
 * fixture builds a bare engine and reads the outcome from the last opened address or the quit
 * flag. The second adds an audio module and a SoundManager, and follows a clip through to the
 * effect source.
 */
#include "framework/core/helper.h"

#include <gtest/gtest.h>

#include <memory>

#include "../framework_fixture.h"
#include "engine/audio/audio_module.h"
#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "framework/audio/sound_manager.h"

namespace zarnith {
namespace {

class HelperTest : public ::testing::Test {
 protected:
  // The flag is static and outlives the fixture, so the destructor sets it back to false for the
  // tests that follow.
  HelperTest() { engine::Application::dryRunOpenURL = true; }
  ~HelperTest() override { engine::Application::dryRunOpenURL = false; }
  engine::Engine engine{std::make_unique<engine::VirtualBackend>()};
  Helper* helper = engine.scene().CreateRoot("Buttons")->AddComponent<Helper>();
};

TEST_F(HelperTest, OpensAddressesAndTheStorePageOfAPackage) {
  helper->OpenUrl("https://example.org/privacy");
  EXPECT_EQ(engine::Application::lastOpenedURL(), "https://example.org/privacy");
  helper->OpenAndroidMarketUrl("com.example.tessaro");
  EXPECT_EQ(engine::Application::lastOpenedURL(), "https://play.google.com/store/apps/details?id=com.example.tessaro");
}

TEST_F(HelperTest, QuitLeavesTheApplication) {
  EXPECT_FALSE(engine.quitting());
  helper->Quit();
  EXPECT_TRUE(engine.quitting());
}

class HelperSoundTest : public testing::FrameworkTest {
 protected:
  HelperSoundTest() {
    // The initialisers of helper and sounds run before this body, so both components already exist
    // when the audio module is added.
    engine.AddModule(std::make_unique<engine::AudioModule>(engine::AudioModule::Options{.startSilent = true}));
  }
  Helper* helper = engine.scene().CreateRoot("Buttons")->AddComponent<Helper>();
  SoundManager* sounds = engine.scene().CreateRoot("Sound")->AddComponent<SoundManager>();
};

TEST_F(HelperSoundTest, PlaySoundIsAnEffectOfTheSoundManager) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = "tap";
  // The clip gets only a name and a declared length of 0.2 s, and no frame passes before
  // IsPlayingEffect is asked.
  clip->declaredLength = 0.2f;
  SoundManager::SetEffectVolume(0.3f);
  helper->PlaySound(clip);
  engine::AudioSource* effects = sounds->mSonoreEffectSource.get();
  ASSERT_NE(effects, nullptr);
  EXPECT_EQ(effects->playCount(), 1);
  EXPECT_EQ(effects->lastClipName(), "tap");
  EXPECT_EQ(effects->volume, 0.3f);
  EXPECT_TRUE(SoundManager::IsPlayingEffect());
  // The effects switch holds for it as for every effect.
  sounds->DOOffEffects();
  helper->PlaySound(clip);
  EXPECT_EQ(effects->playCount(), 1);
}

}  // namespace
}  // namespace zarnith
