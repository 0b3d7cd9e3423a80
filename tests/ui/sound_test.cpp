/*
 * Runs the effects and music channels through whole launches of a small engine. A Launch builds
 * both objects, sets their clips and steps one frame so the components start. The preferences
 * store is switched to memory and wiped before each test, and it is the one thing that carries a
 * mute state from one Launch to the next. Playback is judged by the source's play count and last
 * clip name, so no audible output is needed.
 */
#include "ui/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/platform/player_prefs.h"
#include "ui/music.h"

namespace game {
namespace {

engine::AudioClipPtr Clip(const std::string& name) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  // Zero samples make the clip silent but not empty; the tests tell clips apart by name alone.
  clip->samples.assign(441, 0);
  return clip;
}

/// One launch with an effects channel and a music channel; the store outlives it.
struct Launch {
  Launch() {
    engine::GameObject* effects = engine.scene().CreateRoot("Sound");
    effectsSource = effects->AddComponent<engine::AudioSource>();
    sound = effects->AddComponent<Sound>();
    sound->SFX_ButtonClick = Clip("click");
    // Two clips here make the choice between them observable. The line lists hold one clip each,
    // so their expected name is exact.
    sound->SFX_blast = {Clip("blast1"), Clip("blast2")};
    sound->SFX_SingleLine = {Clip("single")};
    sound->SFX_DoubleLine = {Clip("double")};
    sound->SFX_MultiLine = {Clip("multi")};
    // The music object is completed outside the scene, so its loop flag and clip are already set
    // when it enters.
    auto musicObject = std::make_unique<engine::GameObject>("Music");
    musicSource = musicObject->AddComponent<engine::AudioSource>();
    musicSource->loop = true;
    music = musicObject->AddComponent<Music>();
    music->MainBGM = Clip("calm");
    engine.scene().AddRoot(std::move(musicObject));
    engine.Step();
  }

  // Owns the scene and everything the raw pointers below refer to, so those are valid only while
  // this Launch lives.
  engine::Engine engine{std::make_unique<engine::VirtualBackend>()};
  engine::AudioSource* effectsSource = nullptr;
  Sound* sound = nullptr;
  engine::AudioSource* musicSource = nullptr;
  Music* music = nullptr;
};

class SoundTest : public ::testing::Test {
 protected:
  SoundTest() {
    engine::PlayerPrefs::UseMemory();
    engine::PlayerPrefs::DeleteAll();
  }
};

TEST_F(SoundTest, MuteStatesAreStoredAndReadAtTheNextStart) {
  {
    // The block destroys this launch before the next is built, leaving the store as the only
    // carrier of the mute state.
    Launch first;
    EXPECT_FALSE(first.sound->IsMuted);
    EXPECT_FALSE(first.music->IsMuted);
    EXPECT_EQ(first.musicSource->clip, first.music->MainBGM);
    EXPECT_TRUE(first.musicSource->isPlaying()) << "the music starts with the channel";
    first.sound->Mute();
    first.music->Mute();
    EXPECT_TRUE(first.effectsSource->mute);
    EXPECT_TRUE(first.musicSource->mute);
    // The stored number is the opposite of IsMuted: 0 for muted, 1 for audible. The default of -1
    // would reveal a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Sound", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Music", -1), 0);
  }
  {
    Launch second;
    EXPECT_TRUE(second.sound->IsMuted);
    EXPECT_TRUE(second.effectsSource->mute);
    EXPECT_TRUE(second.music->IsMuted);
    EXPECT_TRUE(second.musicSource->mute);
    second.sound->UnMute();
    EXPECT_FALSE(second.effectsSource->mute);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Sound", -1), 1);
  }
  Launch third;
  // Only the effects were unmuted in the second launch, so the two keys must be independent.
  EXPECT_FALSE(third.sound->IsMuted);
  EXPECT_TRUE(third.music->IsMuted);
}

TEST_F(SoundTest, LineSoundFollowsTheNumberOfLines) {
  Launch launch;
  struct Case {
    int lines;
    const char* clip;  // null: nothing plays
  };
  const Case cases[] = {{-1, nullptr}, {0, nullptr}, {1, "single"}, {2, "double"}, {3, "multi"}, {5, "multi"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    // The play count accumulates over the cases, so each one is measured as a difference.
    const int before = launch.effectsSource->playCount();
    launch.sound->PlayLineBlastSound(c.lines);
    EXPECT_EQ(launch.effectsSource->playCount() - before, c.clip ? 1 : 0);
    if (c.clip) {
      EXPECT_EQ(launch.effectsSource->lastClipName(), c.clip);
    }
  }
  launch.sound->SFX_MultiLine.clear();
  const int before = launch.effectsSource->playCount();
  // Four lines would select the multi-line list, which is now empty, so the call must end without
  // a sound.
  launch.sound->PlayLineBlastSound(4);
  launch.sound->PlayPlaceHexSound();  // no clip authored
  EXPECT_EQ(launch.effectsSource->playCount(), before);
}

TEST_F(SoundTest, BlastPicksEveryClipOfItsListAndMutedEffectsStillPlaySilently) {
  Launch launch;
  launch.sound->Mute();
  std::vector<std::string> heard;
  // If picks are even and independent, one of the two clips stays unheard in 40 draws with a
  // chance of 2 * 0.5^40, about 2 in a million million.
  for (int i = 0; i < 40; ++i) {
    launch.sound->PlayBlastSound();
    heard.push_back(launch.effectsSource->lastClipName());
  }
  EXPECT_NE(std::find(heard.begin(), heard.end(), "blast1"), heard.end());
  EXPECT_NE(std::find(heard.begin(), heard.end(), "blast2"), heard.end());
  // Muting silences the source but does not skip the play call, so the count still reaches 40.
  EXPECT_EQ(launch.effectsSource->playCount(), 40);
  EXPECT_TRUE(launch.effectsSource->mute);
}

TEST_F(SoundTest, SecondChannelRemovesItsOwnObject) {
  Launch launch;
  launch.engine.scene().CreateRoot("Sound 2")->AddComponent<Sound>();
  launch.engine.scene().CreateRoot("Music 2")->AddComponent<Music>();
  // The duplicates are gone after one frame, object and all, and the static instances still point
  // to the first pair.
  launch.engine.Step();
  EXPECT_EQ(launch.engine.scene().Find("Sound 2"), nullptr);
  EXPECT_EQ(launch.engine.scene().Find("Music 2"), nullptr);
  EXPECT_EQ(Sound::instance, launch.sound);
  EXPECT_EQ(Music::instance, launch.music);
}

}  // namespace
}  // namespace game
