#include "engine/audio/audio_module.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/audio/alsa_messages.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kCategory = "engine";
AudioModule* g_current = nullptr;

int MixerVolume(const AudioSource& source, float volumeScale) {
  if (source.mute) return 0;
  const float level = std::clamp(source.volume, 0.f, 1.f) * std::max(volumeScale, 0.f);
  return std::clamp(static_cast<int>(std::lround(level * StreamMixer::kMaxVolume)), 0, StreamMixer::kMaxVolume);
}

// A clip in memory read from its start, once or round and round. Holds the clip, so its
// samples live as long as the audio thread may read them.
class ClipStream : public AudioStream {
 public:
  ClipStream(AudioClipPtr clip, bool loop)
      : clip_(std::move(clip)), data_(clip_->samples.data()), frames_(clip_->samples.size() / 2), loop_(loop) {}
  std::size_t Read(std::int16_t* out, std::size_t frames) override {
    std::size_t done = 0;
    while (done < frames) {
      if (next_ == frames_) {
        if (!loop_) break;
        next_ = 0;
      }
      const std::size_t n = std::min(frames - done, frames_ - next_);
      std::copy_n(data_ + 2 * next_, 2 * n, out + 2 * done);
      next_ += n;
      done += n;
    }
    return done;
  }

 private:
  AudioClipPtr clip_;
  const std::int16_t* data_;
  std::size_t frames_;
  std::size_t next_ = 0;
  bool loop_;
};

}  // namespace

AudioModule::AudioModule(Options options) : mixer_(std::max(options.channels, 1) + StreamMixer::kSlots) {
  if (g_current) LogError(kCategory, "a second audio module was made while one is running");
  g_current = this;
  if (options.startSilent) {
    LogInfo(kCategory, "audio: silent by request");
    return;
  }
  RouteAlsaMessagesToLog();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarning(kCategory, "audio: no sound device ({}); playing silently", SDL_GetError());
    return;
  }
  audioInitialized_ = true;
  // No format changes allowed: SDL converts for the device, so our clips always match the mix.
  // 1024 frames (23 ms) a buffer: a tap's click still sounds with the tap, and the sound
  // thread wakes 43 times a second instead of 86 (each wake-up costs about as much CPU as
  // mixing the music's block). SDL lets two buffers drain when the device closes, which
  // every quit waits for: 46 ms.
  SDL_AudioSpec wanted{};
  wanted.freq = AudioClip::kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = AudioClip::kChannels;
  wanted.samples = 1024;
  wanted.callback = &StreamMixer::Callback;
  wanted.userdata = &mixer_;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    LogWarning(kCategory, "audio: cannot open the audio device ({}); playing silently", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioInitialized_ = false;
    return;
  }
  opened_ = true;
  effectChannels_ = std::max(options.channels, 1);
  voices_.resize(static_cast<std::size_t>(mixer_.slots()));
  SDL_PauseAudioDevice(device_, 0);
}

AudioModule::~AudioModule() {
  if (opened_) {
    // Closed first: the callback is done with the streams before they go.
    SDL_CloseAudioDevice(device_);
    HaltEverything();
  }
  if (audioInitialized_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (g_current == this) g_current = nullptr;
}

AudioModule* AudioModule::current() { return g_current; }

void AudioModule::HaltEverything() {
  for (int slot = 0; slot < mixer_.slots(); ++slot) mixer_.Halt(slot);
  for (Voice& voice : voices_) voice = Voice{};
}

int AudioModule::SlotOf(int channel) const {
  return Streamed(channel) ? channel - effectChannels_ : channel + StreamMixer::kSlots;
}

bool AudioModule::ChannelPlaying(int channel) const { return mixer_.Playing(SlotOf(channel)); }

bool AudioModule::ChannelPaused(int channel) const { return mixer_.Paused(SlotOf(channel)); }

int AudioModule::ChannelVolume(int channel) const { return mixer_.Volume(SlotOf(channel)); }

void AudioModule::SetChannelVolume(int channel, int volume) { mixer_.SetVolume(SlotOf(channel), volume); }

void AudioModule::PauseChannel(int channel, bool paused) { mixer_.SetPaused(SlotOf(channel), paused); }

void AudioModule::HaltChannel(int channel) { mixer_.Halt(SlotOf(channel)); }

void AudioModule::OnShutdown(Engine&) {
  if (opened_) HaltEverything();
}

void AudioModule::OnRender(Engine&) {
  mixer_.CollectRetired();
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& voice = voices_[i];
    if (!voice.active) continue;
    const int channel = static_cast<int>(i);
    if (!voice.waitingFor && !ChannelPlaying(channel)) {
      HaltChannel(channel);
      voice = Voice{};
      continue;
    }
    const AudioSource* owner = voice.owner.get();
    if (!owner) {
      // The source is gone; its sounds go with it.
      HaltChannel(channel);
      voice = Voice{};
      continue;
    }
    SetChannelVolume(channel, MixerVolume(*owner, voice.volumeScale));
    if (voice.waitingFor) StartWaiting(channel);
  }
}

void AudioModule::StartWaiting(int channel) {
  Voice& voice = voices_[static_cast<std::size_t>(channel)];
  if (!voice.waitingFor->ready()) return;
  const AudioClipPtr clip = std::move(voice.waitingFor);
  voice.waitingFor = nullptr;
  if (!PlayOn(channel, clip, voice.loop)) {
    voice = Voice{};
    return;
  }
  if (!Streamed(channel)) voice.samples = clip->samples.size();
  if (voice.paused) PauseChannel(channel, true);
}

int AudioModule::FreeChannel(bool streamed) const {
  const int first = streamed ? effectChannels_ : 0;
  const int end = streamed ? static_cast<int>(voices_.size()) : effectChannels_;
  for (int channel = first; channel < end; ++channel) {
    if (!ChannelPlaying(channel) && !voices_[static_cast<std::size_t>(channel)].waitingFor) return channel;
  }
  return -1;
}

bool AudioModule::PlayOn(int channel, const AudioClipPtr& clip, bool loop) {
  std::unique_ptr<AudioStream> stream;
  if (Streamed(channel)) {
    stream = clip->openStream ? clip->openStream(loop) : nullptr;
  } else if (!clip->samples.empty()) {
    stream = std::make_unique<ClipStream>(clip, loop);
  }
  if (!stream) return false;
  mixer_.Play(SlotOf(channel), std::move(stream), ChannelVolume(channel));
  return true;
}

int AudioModule::Start(AudioSource& owner, const AudioClipPtr& clip, bool loop, float volumeScale) {
  if (!opened_ || !clip) return -1;
  const bool ready = clip->ready();
  if (ready && clip->samples.empty() && !clip->openStream) return -1;
  const int channel = FreeChannel(clip->streamed());
  if (channel < 0) {
    LogDebug(kCategory, "audio: every channel is busy; '{}' is not played", clip->name);
    return -1;
  }
  // Volume first, so a muted source is silent from its first sample.
  SetChannelVolume(channel, MixerVolume(owner, volumeScale));
  if (ready && !PlayOn(channel, clip, loop)) return -1;
  Voice& voice = voices_[static_cast<std::size_t>(channel)];
  voice = Voice{};
  voice.owner = Ref<AudioSource>(&owner);
  voice.volumeScale = volumeScale;
  voice.active = true;
  voice.loop = loop;
  if (!ready) voice.waitingFor = clip;
  if (ready && !Streamed(channel)) voice.samples = clip->samples.size();
  return channel;
}

bool AudioModule::Owns(int channel, const AudioSource& owner) const {
  if (channel < 0 || static_cast<std::size_t>(channel) >= voices_.size()) return false;
  const Voice& voice = voices_[static_cast<std::size_t>(channel)];
  return voice.active && voice.owner.get() == &owner;
}

void AudioModule::Halt(int channel, const AudioSource& owner) {
  if (!Owns(channel, owner)) return;
  HaltChannel(channel);
  voices_[static_cast<std::size_t>(channel)] = Voice{};
}

void AudioModule::Pause(int channel, const AudioSource& owner) {
  if (!Owns(channel, owner)) return;
  voices_[static_cast<std::size_t>(channel)].paused = true;
  PauseChannel(channel, true);
}

void AudioModule::Resume(int channel, const AudioSource& owner) {
  if (!Owns(channel, owner)) return;
  voices_[static_cast<std::size_t>(channel)].paused = false;
  PauseChannel(channel, false);
}

bool AudioModule::IsPlaying(int channel, const AudioSource& owner) const {
  if (!Owns(channel, owner)) return false;
  const Voice& voice = voices_[static_cast<std::size_t>(channel)];
  if (voice.waitingFor) return !voice.paused;
  return ChannelPlaying(channel) && !ChannelPaused(channel);
}

void AudioModule::HaltAll(const AudioSource& owner) {
  for (std::size_t i = 0; i < voices_.size(); ++i) Halt(static_cast<int>(i), owner);
}

std::vector<AudioModule::ChannelState> AudioModule::ChannelsOf(const AudioSource& owner) const {
  std::vector<ChannelState> states;
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    const int channel = static_cast<int>(i);
    if (!Owns(channel, owner)) continue;
    const Voice& voice = voices_[i];
    if (voice.waitingFor) {
      states.push_back({channel, ChannelVolume(channel), voice.paused, true, 0});
    } else if (ChannelPlaying(channel)) {
      states.push_back({channel, ChannelVolume(channel), ChannelPaused(channel), false, voice.samples});
    }
  }
  return states;
}

}  // namespace engine
