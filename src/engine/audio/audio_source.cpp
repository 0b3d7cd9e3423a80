/*
 * Gives a game object its sounds by asking the current AudioModule for channels, while keeping its
 * own clock of when they would end. Play remembers one channel for the clip; one-shots are started
 * and left to the module. The clock answers isPlaying and isSounding when the module cannot, so
 * game logic runs the same with no device.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <vector>

#include "engine/audio/audio_module.h"
#include "engine/core/time.h"

namespace engine {

void AudioSource::Awake() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::HaltClip() {
  // Halted before `channel_` is reset, as the number is needed to find the sound.
  if (AudioModule* audio = AudioModule::current()) audio->Halt(channel_, *this);
  channel_ = -1;
  playing_ = false;
  paused_ = false;
}

void AudioSource::Play() {
  if (!clip) return;
  HaltClip();
  ++playCount_;
  lastClip_ = clip->name;
  playing_ = true;
  playingLoop_ = loop;
  // Kept for a looping clip too, though isPlaying then ignores it.
  silentEnd_ = Time::unscaledTime + static_cast<double>(clip->length());
  if (AudioModule* audio = AudioModule::current()) channel_ = audio->Start(*this, clip, loop, 1.f);
}

void AudioSource::Stop() {
  // Reaches the one-shots, whose channels are not stored here; HaltClip then resets the clip's own
  // state.
  if (AudioModule* audio = AudioModule::current()) audio->HaltAll(*this);
  HaltClip();
  silentOneShotsEnd_ = 0;
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  // A 3 s clip started at 10 ends at 13; paused at 11 it has 2 s left, and resumed at 20 it ends
  // at 22.
  silentRemaining_ = silentEnd_ - Time::unscaledTime;
  if (AudioModule* audio = AudioModule::current()) audio->Pause(channel_, *this);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  silentEnd_ = Time::unscaledTime + silentRemaining_;
  if (AudioModule* audio = AudioModule::current()) audio->Resume(channel_, *this);
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot) return;
  ++playCount_;
  lastClip_ = oneShot->name;
  silentOneShotsEnd_ =
      std::max(silentOneShotsEnd_, static_cast<double>(Time::unscaledTime) + static_cast<double>(oneShot->length()));
  if (AudioModule* audio = AudioModule::current()) audio->Start(*this, oneShot, false, volumeScale);
}

bool AudioSource::isPlaying() const {
  if (!playing_ || paused_) return false;
  const AudioModule* audio = AudioModule::current();
  // With a device but no channel, as when all were busy at Play, the clock below answers instead.
  if (audio && !audio->silent() && channel_ >= 0) return audio->IsPlaying(channel_, *this);
  return playingLoop_ || Time::unscaledTime < silentEnd_;
}

bool AudioSource::isSounding() const {
  if (isPlaying()) return true;
  const AudioModule* audio = AudioModule::current();
  if (audio && !audio->silent()) {
    const std::vector<AudioModule::ChannelState> channels = audio->ChannelsOf(*this);
    // A paused clip does not count, but a one-shot beside it does, since Pause acts on the clip's
    // channel alone.
    return std::any_of(channels.begin(), channels.end(), [](const auto& c) { return !c.paused; });
  }
  return Time::unscaledTime < silentOneShotsEnd_;
}

}  // namespace engine
