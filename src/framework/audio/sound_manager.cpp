/*
 * Plays background music on one source and short effects on another, with the switches, volumes
 * and track index kept in PlayerPrefs. The static operations look up the instance and do nothing
 * without one, except that the volume setters still store their value. Music requests meet in
 * StartPlaying, which either loops the stored track or hands the list to the AutoPlay routine.
 * MusicSource and EffectSource make a source when its reference is empty, so playback picks up a
 * new one after a scene change has destroyed the last.
 */
#include "framework/audio/sound_manager.h"

#include <random>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/audio/one_shot_audio.h"
#include "framework/core/random_source.h"
#include "framework/core/zarnith.h"

namespace zarnith {
namespace {
constexpr float kDefaultVolume = 0.5f;
// Keys of the subscriptions that remove each source at the next scene change.
const int kMusicSourceSubscription = 0;
// Just the addresses of these two constants are used. They are distinct objects, so the keys
// differ although both values are 0.
const int kEffectSourceSubscription = 0;

using engine::PlayerPrefs;

// A new root object with a source that waits to be told to play, gone at the next scene
// change raised through the framework.
engine::AudioSource* MakeSource(const char* name, bool loop, float volume, const void* subscription) {
  engine::Engine* engine = engine::Engine::current();
  if (!engine) return nullptr;
  engine::GameObject* object = engine->scene().CreateRoot(name);
  auto* source = object->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  source->loop = loop;
  source->volume = volume;
  // Held weakly, because the object may be destroyed by other means before the scene changes.
  const engine::Ref<engine::GameObject> ref(object);
  Zarnith::onSceneChanged.Add(subscription, [ref, subscription] {
    if (engine::GameObject* gone = ref.get()) {
      if (engine::Engine* current = engine::Engine::current()) current->scene().Destroy(gone);
    }
    // The handler drops its own subscription, so it acts for one scene change; a source made later
    // subscribes again under the same key.
    Zarnith::onSceneChanged.Remove(subscription);
  });
  return source;
}
}  // namespace

float SoundManager::MusicVolume() { return PlayerPrefs::GetFloat(MusicVolumePref, kDefaultVolume); }

// The value is stored first and without needing a manager or a source; a source made later reads
// it as its starting volume.
void SoundManager::SetMusicVolume(float value) {
  PlayerPrefs::SetFloat(MusicVolumePref, value);
  if (SoundManager* manager = Instance()) {
    if (engine::AudioSource* source = manager->mMusicSource.get()) source->volume = value;
  }
}

float SoundManager::EffectVolume() { return PlayerPrefs::GetFloat(EffectVolumePref, kDefaultVolume); }

void SoundManager::SetEffectVolume(float value) {
  PlayerPrefs::SetFloat(EffectVolumePref, value);
  if (SoundManager* manager = Instance()) {
    if (engine::AudioSource* source = manager->mSonoreEffectSource.get()) source->volume = value;
  }
}

bool SoundManager::IsPlayingMusic() {
  SoundManager* manager = Instance();
  engine::AudioSource* source = manager ? manager->mMusicSource.get() : nullptr;
  return source && source->isPlaying();
}

bool SoundManager::IsPlayingEffect() {
  SoundManager* manager = Instance();
  engine::AudioSource* source = manager ? manager->mSonoreEffectSource.get() : nullptr;
  // Effects are one-shots, which the source's own clip state never shows.
  return source && source->isSounding();
}

int SoundManager::MusicCount() {
  SoundManager* manager = Instance();
  return manager && manager->musics ? static_cast<int>(manager->musics->size()) : 0;
}

engine::AudioClipPtr SoundManager::CurrentMusic() {
  if (!IsPlayingMusic()) return nullptr;
  // IsPlayingMusic() has just shown that both the manager and its source exist, so neither is
  // checked again.
  return Instance()->mMusicSource->clip;
}

bool SoundManager::Loop() {
  SoundManager* manager = Instance();
  return manager && manager->isLoop;
}

void SoundManager::SetLoop(bool value) {
  if (SoundManager* manager = Instance()) manager->isLoop = value;
}

// The switch counts as on when nothing is stored. An empty list gives false even with the switch
// on, so callers that pass this test may index `musics`.
bool SoundManager::HasMusic() const { return musics && !musics->empty() && PlayerPrefs::GetInt(MusicOnPref, 1) != 0; }

void SoundManager::SetHasMusic(bool value) { value ? DOOnMusic() : DOOffMusic(); }

bool SoundManager::HasEffect() const { return PlayerPrefs::GetInt(EffectOnPref, 1) != 0; }

void SoundManager::SetHasEffect(bool value) { value ? DOOnEffects() : DOOffEffects(); }

// The switch must be stored before playing, since StartPlaying gives up while HasMusic() is false.
void SoundManager::DOOnMusic() {
  PlayerPrefs::SetInt(MusicOnPref, 1);
  PlayMusic();
}

// Stops the sound at once, but a running AutoPlay routine sees the switch only when its current
// wait ends.
void SoundManager::DOOffMusic() {
  PlayerPrefs::SetInt(MusicOnPref, 0);
  if (engine::AudioSource* source = mMusicSource.get()) source->Stop();
}

void SoundManager::DOOnEffects() { PlayerPrefs::SetInt(EffectOnPref, 1); }

void SoundManager::DOOffEffects() { PlayerPrefs::SetInt(EffectOnPref, 0); }

// Makes the source on first use and again once the previous object is destroyed. `isLoop` and the
// stored volume are read only at that moment. The result is null when there is no engine.
engine::AudioSource* SoundManager::MusicSource() {
  if (!mMusicSource) mMusicSource = MakeSource("Music Audio Source", isLoop, MusicVolume(), &kMusicSourceSubscription);
  return mMusicSource.get();
}

engine::AudioSource* SoundManager::EffectSource() {
  if (!mSonoreEffectSource) {
    mSonoreEffectSource = MakeSource("Effect Audio Source", false, EffectVolume(), &kEffectSourceSubscription);
  }
  return mSonoreEffectSource.get();
}

void SoundManager::PlayMusic() {
  if (SoundManager* manager = Instance()) manager->StartPlaying();
}

void SoundManager::StartPlaying() {
  if (!HasMusic()) return;
  engine::AudioSource* source = MusicSource();
  if (isLoop) {
    CurrentMusicIndex = PlayerPrefs::GetInt(CurrentMusicPref, 0);
    // The stored index may not fit the present list: with 3 tracks a stored 7 becomes 0 here,
    // while the store keeps 7.
    if (CurrentMusicIndex < 0 || CurrentMusicIndex >= static_cast<std::int32_t>(musics->size())) CurrentMusicIndex = 0;
    if (!source) return;
    source->clip = (*musics)[static_cast<std::size_t>(CurrentMusicIndex)];
    source->Play();
    return;
  }
  // A second call starts a second routine beside the first; both advance the same index.
  StartCoroutine(AutoPlay());
}

// Plays the list in turn, timed by each clip's length and not by the state of the source. The
// switch, the list size and the source are looked up afresh on every pass, so tracks added during
// a wait are included and a source lost to a scene change is replaced.
engine::Routine SoundManager::AutoPlay() {
  for (;;) {
    if (!HasMusic()) {
      // The index has already moved on after the last wait: music switched off during track 2 of a
      // longer list stores 3, the track to continue with.
      PlayerPrefs::SetInt(CurrentMusicPref, CurrentMusicIndex);
      co_return;
    }
    // Wraps round at the end of the list: with 3 tracks, index 2 is followed by 3, which becomes
    // 0.
    if (CurrentMusicIndex < 0 || CurrentMusicIndex >= static_cast<std::int32_t>(musics->size())) CurrentMusicIndex = 0;
    const engine::AudioClipPtr track = (*musics)[static_cast<std::size_t>(CurrentMusicIndex)];
    if (engine::AudioSource* source = MusicSource()) {
      source->clip = track;
      source->Play();
    }
    // A null entry has no length, so it waits 0 seconds and the next track follows.
    co_await engine::WaitForSeconds(track ? track->length() : 0.f);
    ++CurrentMusicIndex;
  }
}

// Sets both copies of the index because the two modes read different ones: looping reads the
// stored value, playing in turn reads CurrentMusicIndex. The index is not checked here;
// StartPlaying and AutoPlay replace one that is out of range with 0.
void SoundManager::PlayMusic(std::int32_t index) {
  CurrentMusicIndex = index;
  PlayerPrefs::SetInt(CurrentMusicPref, index);
  PlayMusic();
}

void SoundManager::StopMusic() {
  SoundManager* manager = Instance();
  if (!manager || !manager->HasMusic()) return;
  if (engine::AudioSource* source = manager->mMusicSource.get()) source->Stop();
}

void SoundManager::PauseMusic() {
  SoundManager* manager = Instance();
  if (!manager || !manager->HasMusic()) return;
  if (engine::AudioSource* source = manager->mMusicSource.get()) source->Pause();
}

void SoundManager::ResumeMusic() {
  SoundManager* manager = Instance();
  if (!manager || !manager->HasMusic()) return;
  if (engine::AudioSource* source = manager->mMusicSource.get()) source->UnPause();
}

// The list changes order but CurrentMusicIndex does not, so the same index may name another track
// afterwards. A clip already on the source is left there.
void SoundManager::ShuffleMusics() {
  SoundManager* manager = Instance();
  if (!manager || !manager->HasMusic()) return;
  manager->MusicSource();
  std::vector<engine::AudioClipPtr>& list = *manager->musics;
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Each position takes a random element from those not yet placed, itself included. With 4
    // tracks, i = 0 picks from 0 to 3 and i = 3 can pick only 3. Starting the range at i keeps
    // earlier choices fixed.
    std::uniform_int_distribution<std::size_t> pick(i, count - 1);
    std::swap(list[i], list[pick(RandomSource())]);
  }
}

void SoundManager::AddMusic(engine::AudioClipPtr clip) {
  SoundManager* manager = Instance();
  if (!manager) return;
  if (!manager->musics) manager->musics.emplace();
  manager->musics->push_back(std::move(clip));
}

void SoundManager::PlayEffect(const engine::AudioClipPtr& clip) {
  SoundManager* manager = Instance();
  if (!manager || !manager->HasEffect()) return;
  if (engine::AudioSource* source = manager->EffectSource()) source->PlayOneShot(clip);
}

void SoundManager::PlayEffect(const engine::AudioClipPtr& clip, engine::Vector3 position) {
  SoundManager* manager = Instance();
  if (!manager || !manager->HasEffect()) return;
  // Makes the shared effect source if it is missing, though this sound plays on OneShotAudio's own
  // source.
  manager->EffectSource();
  OneShotAudio::PlayClipAtPoint(clip, position);
}

// Without a manager nothing is bound, the sliders included. The music toggle shows off when there
// are no tracks, even if the stored switch is on. The listeners look up the manager at each change
// instead of keeping a pointer to it.
void SoundManager::AddListeners(engine::Toggle& musicToggle, engine::Slider& musicSlider, engine::Toggle& effectToggle,
                                engine::Slider& effectSlider) {
  SoundManager* manager = Instance();
  if (!manager) return;
  // Each control shows its value before it is listened to, so showing it changes nothing.
  musicToggle.SetIsOn(manager->HasMusic());
  effectToggle.SetIsOn(manager->HasEffect());
  musicToggle.onValueChanged.AddListener([](bool on) {
    if (SoundManager* current = Instance()) on ? current->DOOnMusic() : current->DOOffMusic();
  });
  effectToggle.onValueChanged.AddListener([](bool on) {
    if (SoundManager* current = Instance()) on ? current->DOOnEffects() : current->DOOffEffects();
  });
  BindSliders(musicSlider, effectSlider);
}

// Works without a manager, since the volumes are read from and written to the store. Each slider
// gets its value before its listener, so showing the volume does not store it again.
void SoundManager::BindSliders(engine::Slider& musicSlider, engine::Slider& effectSlider) {
  musicSlider.SetValue(MusicVolume());
  musicSlider.onValueChanged.AddListener([](float value) { SetMusicVolume(value); });
  effectSlider.SetValue(EffectVolume());
  effectSlider.onValueChanged.AddListener([](float value) { SetEffectVolume(value); });
}

// The music source takes its loop flag here, so `isLoop` has to be set before this runs to affect
// the first source.
void SoundManager::Awake() {
  MusicSource();
  EffectSource();
  if (isPlayingOnAwake) StartPlaying();
}

void SoundManager::OnApplicationPause(bool paused) {
  if (paused) {
    PauseMusic();
  } else {
    ResumeMusic();
  }
}

// The stored track index is not among the values reset here.
void SoundManager::OnApplicationQuit() {
  PlayerPrefs::SetInt(MusicOnPref, 1);
  PlayerPrefs::SetInt(EffectOnPref, 1);
  PlayerPrefs::SetFloat(MusicVolumePref, kDefaultVolume);
  PlayerPrefs::SetFloat(EffectVolumePref, kDefaultVolume);
}

}  // namespace zarnith
