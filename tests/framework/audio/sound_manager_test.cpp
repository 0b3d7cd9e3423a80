/*
 * Checks the sound manager: stored switches and volumes, looping and automatic music, effects,
 * scene changes, and the UI controls bound to it. Tests build a manager from clips that have a
 * name and a length but no samples, advance time frame by frame, and read the audio sources' play
 * counts and last clip names instead of listening. Settings live in PlayerPrefs and the track
 * index in a static, so state is shared beyond the manager object itself.
 */
#include "framework/audio/sound_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../framework_fixture.h"
#include "engine/audio/audio_module.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/audio/play_sound_on_click.h"
#include "framework/audio/sound_manager_ui.h"
#include "framework/core/zarnith.h"

namespace zarnith {
namespace {

using engine::PlayerPrefs;
using testing::FrameworkTest;

// Track changes and effect endings are timed from declaredLength, so no sample data is needed.
engine::AudioClipPtr Clip(const std::string& name, float seconds) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  clip->declaredLength = seconds;
  return clip;
}

class SoundManagerTest : public FrameworkTest {
 protected:
  SoundManagerTest() {
    engine.AddModule(std::make_unique<engine::AudioModule>(engine::AudioModule::Options{.startSilent = true}));
    // A static that outlives each test; without the reset a test would start at the track where
    // the previous one ended.
    SoundManager::CurrentMusicIndex = 0;
  }

  // Tracks last 1, 0.5, 2 and 1 seconds, in that order. With a count of 0 the optional list stays
  // unset rather than empty. The scene owns the object; the returned pointer is just a view of it.
  SoundManager* Make(bool loop, bool playOnAwake, int trackCount = 3) {
    auto object = std::make_unique<engine::GameObject>("Sound");
    auto* manager = object->AddComponent<SoundManager>();
    if (trackCount > 0) {
      manager->musics.emplace();
      const float lengths[] = {1.f, 0.5f, 2.f, 1.f};
      for (int i = 0; i < trackCount; ++i)
        manager->musics->push_back(Clip("track" + std::to_string(i), lengths[i % 4]));
    }
    manager->isLoop = loop;
    manager->isPlayingOnAwake = playOnAwake;
    // Joins the scene last: this is when the manager wakes, and it must find its tracks and flags
    // already set to make its sources and start playing.
    engine.scene().AddRoot(std::move(object));
    return manager;
  }

  engine::GameObject* Root(const std::string& name) { return engine.scene().Find(name); }
};

TEST_F(SoundManagerTest, AFreshInstallHasMusicAndEffectsOnAtHalfVolume) {
  SoundManager* manager = Make(true, false);
  EXPECT_TRUE(manager->HasMusic());
  EXPECT_TRUE(manager->HasEffect());
  EXPECT_EQ(SoundManager::MusicVolume(), 0.5f);
  EXPECT_EQ(SoundManager::EffectVolume(), 0.5f);
  // Both sources are made when the manager wakes, silent until told.
  ASSERT_NE(manager->mMusicSource.get(), nullptr);
  ASSERT_NE(manager->mSonoreEffectSource.get(), nullptr);
  EXPECT_EQ(manager->mMusicSource->gameObject()->name, "Music Audio Source");
  EXPECT_EQ(manager->mSonoreEffectSource->gameObject()->name, "Effect Audio Source");
  EXPECT_TRUE(manager->mMusicSource->loop);
  EXPECT_FALSE(SoundManager::IsPlayingMusic());
}

TEST_F(SoundManagerTest, WithoutTracksThereIsNoMusic) {
  SoundManager* manager = Make(true, true, 0);
  EXPECT_FALSE(manager->HasMusic());
  EXPECT_EQ(SoundManager::MusicCount(), 0);
  SoundManager::PlayMusic();
  EXPECT_EQ(manager->mMusicSource->playCount(), 0);
  // The list was unset until now, so adding a track has to create it; HasMusic then turns true
  // without any switch being touched.
  SoundManager::AddMusic(Clip("late", 1.f));
  EXPECT_EQ(SoundManager::MusicCount(), 1);
  EXPECT_TRUE(manager->HasMusic());
}

TEST_F(SoundManagerTest, QuittingPutsTheSwitchesAndVolumesBackButKeepsTheTrack) {
  SoundManager* manager = Make(true, false);
  manager->SetHasMusic(false);
  manager->SetHasEffect(false);
  SoundManager::SetMusicVolume(0.2f);
  SoundManager::SetEffectVolume(0.9f);
  // Stores index 2 although music is switched off. Quitting must leave that one setting as it is.
  SoundManager::PlayMusic(2);
  EXPECT_FALSE(manager->HasMusic());
  engine.RequestQuit();
  // The default of -1 differs from every expected value, so a missing key cannot pass for a stored
  // one.
  EXPECT_EQ(PlayerPrefs::GetInt(SoundManager::MusicOnPref, -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(SoundManager::EffectOnPref, -1), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat(SoundManager::MusicVolumePref, -1.f), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetFloat(SoundManager::EffectVolumePref, -1.f), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetInt(SoundManager::CurrentMusicPref, -1), 2);
  // The next run starts with music on again.
  EXPECT_TRUE(manager->HasMusic());
}

TEST_F(SoundManagerTest, AutoPlayRunsTheTracksInOrderOnScaledTimeAndWraps) {
  // Lengths 1 s, 0.5 s and 2 s: starts due at 0, 1, 1.5 and 3.5 s.
  SoundManager* manager = Make(false, true);
  engine::AudioSource* source = manager->mMusicSource.get();
  // The first track started while Make ran, before any frame, so it is entered by hand as frame 0.
  std::vector<std::pair<std::string, int>> starts{{source->lastClipName(), 0}};
  int plays = source->playCount();
  // 240 frames are 4 seconds. At 60 frames a second the tracks take 60, 30 and 120 frames, giving
  // starts at 60, 90 and 210; the next would be due at 270.
  for (int frame = 1; frame <= 240; ++frame) {
    engine.Step(1.0 / 60.0);
    // Starts are found by the play count, which would also reveal the same clip being started
    // twice.
    if (source->playCount() != plays) {
      plays = source->playCount();
      starts.emplace_back(source->lastClipName(), frame);
    }
  }
  const std::vector<std::pair<std::string, int>> expected{
      {"track0", 0}, {"track1", 60}, {"track2", 90}, {"track0", 210}};
  EXPECT_EQ(starts, expected);
  EXPECT_EQ(SoundManager::CurrentMusicIndex, 0);
  EXPECT_FALSE(source->loop);
}

TEST_F(SoundManagerTest, AutoPlayWaitsWhileTheHostTimeIsStopped) {
  SoundManager* manager = Make(false, true);
  engine::AudioSource* source = manager->mMusicSource.get();
  engine::Time::timeScale = 0.f;
  // Five seconds of frames, enough for the whole list, but with scaled time at rest the first
  // track is not left.
  Frames(50, 0.1);
  EXPECT_EQ(source->playCount(), 1);
  engine::Time::timeScale = 1.f;
  // 1.1 seconds: past the first track's 1 second with room for rounding, and short of the 1.5 at
  // which a third start would fall due.
  Frames(11, 0.1);
  EXPECT_EQ(source->playCount(), 2);
  EXPECT_EQ(source->lastClipName(), "track1");
}

TEST_F(SoundManagerTest, SwitchingMusicOffDuringAutoPlayStopsAtOnceThenStoresTheNextIndex) {
  SoundManager* manager = Make(false, true);
  engine::AudioSource* source = manager->mMusicSource.get();
  Frames(3, 0.1);
  EXPECT_TRUE(SoundManager::IsPlayingMusic());
  manager->DOOffMusic();
  EXPECT_FALSE(SoundManager::IsPlayingMusic());
  // Switching off silences the source but leaves the automatic play waiting for the current
  // track's end; the next index is stored at that point.
  EXPECT_FALSE(PlayerPrefs::HasKey(SoundManager::CurrentMusicPref));
  Frames(10, 0.1);  // the first track's second is over
  EXPECT_EQ(PlayerPrefs::GetInt(SoundManager::CurrentMusicPref, -1), 1);
  Frames(50, 0.1);
  // Five more seconds pass without a second start, so the sequence has ended and is not just
  // muted.
  EXPECT_EQ(source->playCount(), 1);
}

TEST_F(SoundManagerTest, LoopingPlaysTheStoredTrackOrTheFirstWhenOutOfRange) {
  const struct {
    int stored;
    const char* track;
  } cases[] = {{1, "track1"}, {2, "track2"}, {7, "track0"}, {-1, "track0"}};
  SoundManager* manager = Make(true, false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    PlayerPrefs::SetInt(SoundManager::CurrentMusicPref, c.stored);
    // Without an argument the track comes from the stored index; 7 and -1 are outside the three
    // tracks and fall back to the first.
    SoundManager::PlayMusic();
    EXPECT_EQ(manager->mMusicSource->lastClipName(), c.track);
    EXPECT_TRUE(SoundManager::IsPlayingMusic());
    EXPECT_EQ(SoundManager::CurrentMusic()->name, c.track);
  }
  SoundManager::PlayMusic(7);
  EXPECT_EQ(manager->mMusicSource->lastClipName(), "track0");
  // The requested number is stored unchanged, while the index in use is the corrected 0.
  EXPECT_EQ(PlayerPrefs::GetInt(SoundManager::CurrentMusicPref), 7);
  EXPECT_EQ(SoundManager::CurrentMusicIndex, 0);
}

TEST_F(SoundManagerTest, PauseStopAndTheBackground) {
  SoundManager* manager = Make(true, true);
  EXPECT_TRUE(SoundManager::IsPlayingMusic());
  engine.SendPause(true);
  EXPECT_FALSE(SoundManager::IsPlayingMusic());
  engine.SendPause(false);
  EXPECT_TRUE(SoundManager::IsPlayingMusic());
  SoundManager::StopMusic();
  EXPECT_FALSE(SoundManager::IsPlayingMusic());
  EXPECT_EQ(SoundManager::CurrentMusic(), nullptr);
  // Music was already switched on, yet setting it again restarts playback after the stop.
  manager->SetHasMusic(true);
  EXPECT_TRUE(SoundManager::IsPlayingMusic());
}

TEST_F(SoundManagerTest, EffectsPlayOnTheEffectSourceOnlyWhileSwitchedOn) {
  SoundManager* manager = Make(true, false);
  engine::AudioSource* effects = manager->mSonoreEffectSource.get();
  const auto click = Clip("click", 0.1f);
  SoundManager::PlayEffect(click);
  EXPECT_EQ(effects->playCount(), 1);
  manager->SetHasEffect(false);
  SoundManager::PlayEffect(click);
  // The call with a position would make a temporary object of its own, so the effect source's
  // count says nothing about it; the search by name below does.
  SoundManager::PlayEffect(click, {10.f, 0.f, 0.f});
  EXPECT_EQ(effects->playCount(), 1);
  EXPECT_EQ(Root("One shot audio"), nullptr);
}

TEST_F(SoundManagerTest, AnEffectIsPlayingUntilTheLongestOfItsOverlappingClipsIsOver) {
  Make(true, false);
  EXPECT_FALSE(SoundManager::IsPlayingEffect());
  SoundManager::PlayEffect(Clip("click", 0.25f));
  EXPECT_TRUE(SoundManager::IsPlayingEffect());
  Frames(1);  // 0.1 s
  SoundManager::PlayEffect(Clip("chime", 0.4f));
  // Started last but over first: chime runs until 0.5 s, tick until 0.15 s. The latest end has to
  // be kept, not the end of the newest clip.
  SoundManager::PlayEffect(Clip("tick", 0.05f));
  Frames(3);  // 0.4 s: the click is over, the chime is not
  EXPECT_TRUE(SoundManager::IsPlayingEffect());
  Frames(2);  // 0.6 s
  EXPECT_FALSE(SoundManager::IsPlayingEffect());
  // Stopping the source ends its effects at once.
  SoundManager::PlayEffect(Clip("click", 1.f));
  ASSERT_TRUE(SoundManager::IsPlayingEffect());
  SoundManager::Instance()->mSonoreEffectSource->Stop();
  EXPECT_FALSE(SoundManager::IsPlayingEffect());
  // With effects off nothing starts.
  SoundManager::Instance()->DOOffEffects();
  SoundManager::PlayEffect(Clip("click", 1.f));
  EXPECT_FALSE(SoundManager::IsPlayingEffect());
}

TEST_F(SoundManagerTest, VolumesApplyToTheSourcesAtOnce) {
  SoundManager* manager = Make(true, false);
  SoundManager::SetMusicVolume(0.3f);
  // Neither source is restarted and no frame runs before the checks, so the setters must reach the
  // existing sources directly.
  SoundManager::SetEffectVolume(0.7f);
  EXPECT_EQ(manager->mMusicSource->volume, 0.3f);
  EXPECT_EQ(manager->mSonoreEffectSource->volume, 0.7f);
  // A source made later takes the stored volume; a loop change leaves a made source alone.
  SoundManager::SetLoop(false);
  EXPECT_TRUE(manager->mMusicSource->loop);
}

TEST_F(SoundManagerTest, ASceneChangeRemovesBothSourcesAndTheNextEffectMakesANewOne) {
  // The scene must be registered under its name before it can be loaded.
  engine::SceneRegistry::Register("SoundNext", [](engine::Scene& scene) { scene.CreateRoot("Next"); });
  SoundManager* manager = Make(true, true);
  Zarnith::LoadLevelAfterDelay("SoundNext", 0.f);
  Frames(3);
  // The manager itself lives on through the change, and its references to the removed sources read
  // as null instead of dangling.
  EXPECT_EQ(manager->mMusicSource.get(), nullptr);
  EXPECT_EQ(manager->mSonoreEffectSource.get(), nullptr);
  EXPECT_EQ(Root("Music Audio Source"), nullptr);
  // With effects off nothing is made.
  manager->DOOffEffects();
  SoundManager::PlayEffect(Clip("click", 0.1f));
  EXPECT_EQ(manager->mSonoreEffectSource.get(), nullptr);
  manager->DOOnEffects();
  SoundManager::PlayEffect(Clip("click", 0.1f));
  ASSERT_NE(manager->mSonoreEffectSource.get(), nullptr);
  EXPECT_EQ(manager->mSonoreEffectSource->playCount(), 1);
  EXPECT_NE(Root("Effect Audio Source"), nullptr);
}

TEST_F(SoundManagerTest, AnEffectAtAPointPlaysAtFullVolumeOnATemporarySource) {
  Make(true, false);
  SoundManager::SetEffectVolume(0.2f);
  // The position selects a separate source at that point, which ignores the stored effect volume
  // of 0.2.
  SoundManager::PlayEffect(Clip("boom", 0.5f), {30.f, 40.f, 0.f});
  engine::GameObject* oneShot = Root("One shot audio");
  ASSERT_NE(oneShot, nullptr);
  EXPECT_EQ(oneShot->transform().position(), (engine::Vector3{30.f, 40.f, 0.f}));
  auto* source = oneShot->GetComponent<engine::AudioSource>();
  EXPECT_EQ(source->volume, 1.f);
  EXPECT_EQ(source->lastClipName(), "boom");
  // 0.7 seconds outlast the 0.5 second clip, after which the temporary object has removed itself.
  Frames(7, 0.1);
  EXPECT_EQ(Root("One shot audio"), nullptr);
}

TEST_F(SoundManagerTest, ShuffleReordersTheTracksOnlyWithMusicOn) {
  SoundManager* manager = Make(true, false, 4);
  const auto original = *manager->musics;
  manager->DOOffMusic();
  SoundManager::ShuffleMusics();
  EXPECT_EQ(*manager->musics, original);
  manager->DOOnMusic();
  bool changed = false;
  // A fair shuffle of four tracks returns the same order once in 24 times, so up to five tries are
  // allowed; five such results in a row are very unlikely.
  for (int i = 0; i < 5 && !changed; ++i) {
    SoundManager::ShuffleMusics();
    changed = *manager->musics != original;
    auto sorted = *manager->musics;
    auto expected = original;
    // Sorting both lists removes the order, so equality shows that no track was lost or doubled.
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);
  }
  EXPECT_TRUE(changed);
}

class SoundControlsTest : public SoundManagerTest {
 protected:
  // Puts the control alone on a new root object, which is enough for tests that set values from
  // code and send no pointer events.
  template <class T>
  T* Control(const std::string& name) {
    return engine.scene().CreateRoot(name, true)->AddComponent<T>();
  }
};

TEST_F(SoundControlsTest, AddListenersShowsTheSettingsThenFollowsTheControls) {
  SoundManager* manager = Make(true, false);
  manager->DOOffEffects();
  SoundManager::SetMusicVolume(0.25f);
  auto* musicToggle = Control<engine::Toggle>("MusicToggle");
  auto* effectToggle = Control<engine::Toggle>("EffectToggle");
  auto* musicSlider = Control<engine::Slider>("MusicSlider");
  auto* effectSlider = Control<engine::Slider>("EffectSlider");
  // Deliberately opposite to the stored setting, so AddListeners has to turn it off.
  effectToggle->SetIsOn(true);
  // Values must be shown without reaching the manager: if the change of a toggle were passed on,
  // music could start here or the effect switch be rewritten.
  SoundManager::AddListeners(*musicToggle, *musicSlider, *effectToggle, *effectSlider);
  EXPECT_TRUE(musicToggle->isOn());
  EXPECT_FALSE(effectToggle->isOn());
  EXPECT_EQ(musicSlider->value(), 0.25f);
  EXPECT_EQ(effectSlider->value(), 0.5f);
  // Showing the values changed nothing.
  EXPECT_EQ(manager->mMusicSource->playCount(), 0);
  EXPECT_FALSE(manager->HasEffect());

  // From here on the controls drive the manager: each change goes through to the stored setting or
  // the source without a frame in between.
  musicToggle->SetIsOn(false);
  EXPECT_EQ(PlayerPrefs::GetInt(SoundManager::MusicOnPref), 0);
  musicToggle->SetIsOn(true);
  EXPECT_TRUE(SoundManager::IsPlayingMusic());
  effectToggle->SetIsOn(true);
  EXPECT_TRUE(manager->HasEffect());
  musicSlider->SetValue(0.8f);
  effectSlider->SetValue(0.1f);
  EXPECT_EQ(manager->mMusicSource->volume, 0.8f);
  EXPECT_EQ(SoundManager::EffectVolume(), 0.1f);
}

TEST_F(SoundControlsTest, TheSliderBinderTakesItsSlidersWhenItStarts) {
  Make(true, false);
  SoundManager::SetEffectVolume(0.75f);
  auto* binder = engine.scene().CreateRoot("SoundUI")->AddComponent<SoundManagerUI>();
  // The sliders are assigned after the binder is created but before its first frame, when it reads
  // the volumes and begins to listen.
  binder->musicSlider = Control<engine::Slider>("MusicSlider");
  binder->effectSlider = Control<engine::Slider>("EffectSlider");
  Frames(1);
  EXPECT_EQ(binder->musicSlider->value(), 0.5f);
  EXPECT_EQ(binder->effectSlider->value(), 0.75f);
  binder->musicSlider->SetValue(0.4f);
  EXPECT_EQ(SoundManager::MusicVolume(), 0.4f);
}

TEST_F(SoundControlsTest, AClickSoundPlaysAtTheOriginEvenWithEffectsOff) {
  SoundManager* manager = Make(true, false);
  manager->DOOffEffects();
  engine::GameObject* object = engine.scene().CreateRoot("Button", true);
  auto* button = object->AddComponent<engine::Button>();
  object->AddComponent<PlaySoundOnClick>()->clip = Clip("click", 0.2f);
  // Lets the component start with its clip already assigned, before the button is pressed.
  Frames(1);
  button->Press();
  engine::GameObject* oneShot = Root("One shot audio");
  // The temporary source exists although effects are off, so this sound does not obey the switch
  // that silences PlayEffect.
  ASSERT_NE(oneShot, nullptr);
  EXPECT_EQ(oneShot->transform().position(), engine::Vector3{});
  EXPECT_EQ(oneShot->GetComponent<engine::AudioSource>()->lastClipName(), "click");
}

}  // namespace
}  // namespace zarnith
