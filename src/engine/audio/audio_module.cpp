#include "engine/audio/audio_module.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kCategory = "engine";
AudioModule* g_current = nullptr;

int MixerVolume(const AudioSource& source, float volumeScale) {
  if (source.mute) return 0;
  const float level = std::clamp(source.volume, 0.f, 1.f) * std::max(volumeScale, 0.f);
  return std::clamp(static_cast<int>(std::lround(level * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

}  // namespace

AudioModule::AudioModule(Options options) {
  if (g_current) LogError(kCategory, "a second audio module was made while one is running");
  g_current = this;
  if (options.startSilent) {
    LogInfo(kCategory, "audio: silent by request");
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarning(kCategory, "audio: no sound device ({}); playing silently", SDL_GetError());
    return;
  }
  audioInitialized_ = true;
  // No format changes allowed: SDL converts for the device, so our clips always match the mix.
  // 512 frames (12 ms) a buffer: short enough for a tap's click to sound with the tap, and
  // SDL lets two buffers drain when the device closes, which every quit waits for.
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, 512, nullptr, 0) != 0) {
    LogWarning(kCategory, "audio: cannot open the mixer ({}); playing silently", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioInitialized_ = false;
    return;
  }
  opened_ = true;
  // The mixer marks a paused channel with the tick count, so a pause in SDL's first
  // millisecond would not hold: let the clock pass zero first.
  while (SDL_GetTicks64() == 0) SDL_Delay(1);
  mixerChannels_ = std::max(Mix_AllocateChannels(std::max(options.channels, 1)), 0);
  voices_.resize(static_cast<std::size_t>(mixerChannels_ + StreamMixer::kSlots));
  Mix_HookMusic(&StreamMixer::MixHook, &streams_);
}

AudioModule::~AudioModule() {
  if (opened_) {
    HaltEverything();
    for (auto& [clip, cached] : chunks_) Mix_FreeChunk(cached.chunk);
    chunks_.clear();
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (audioInitialized_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (g_current == this) g_current = nullptr;
}

AudioModule* AudioModule::current() { return g_current; }

void AudioModule::HaltEverything() {
  Mix_HaltChannel(-1);
  for (int slot = 0; slot < StreamMixer::kSlots; ++slot) streams_.Halt(slot);
  for (Voice& voice : voices_) voice = Voice{};
}

int AudioModule::SlotOf(int channel) const { return channel >= mixerChannels_ ? channel - mixerChannels_ : -1; }

bool AudioModule::ChannelPlaying(int channel) const {
  const int slot = SlotOf(channel);
  return slot >= 0 ? streams_.Playing(slot) : Mix_Playing(channel) != 0;
}

bool AudioModule::ChannelPaused(int channel) const {
  const int slot = SlotOf(channel);
  return slot >= 0 ? streams_.Paused(slot) : Mix_Paused(channel) != 0;
}

int AudioModule::ChannelVolume(int channel) const {
  const int slot = SlotOf(channel);
  return slot >= 0 ? streams_.Volume(slot) : Mix_Volume(channel, -1);
}

void AudioModule::SetChannelVolume(int channel, int volume) {
  const int slot = SlotOf(channel);
  slot >= 0 ? streams_.SetVolume(slot, volume) : (void)Mix_Volume(channel, volume);
}

void AudioModule::PauseChannel(int channel, bool paused) {
  const int slot = SlotOf(channel);
  if (slot >= 0) {
    streams_.SetPaused(slot, paused);
  } else if (paused) {
    Mix_Pause(channel);
  } else {
    Mix_Resume(channel);
  }
}

void AudioModule::HaltChannel(int channel) {
  const int slot = SlotOf(channel);
  slot >= 0 ? streams_.Halt(slot) : (void)Mix_HaltChannel(channel);
}

void AudioModule::OnShutdown(Engine&) {
  if (opened_) HaltEverything();
}

void AudioModule::OnRender(Engine&) {
  streams_.CollectRetired();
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
  if (voice.paused) PauseChannel(channel, true);
}

Mix_Chunk* AudioModule::ChunkFor(const AudioClipPtr& clip) {
  const auto it = chunks_.find(clip.get());
  if (it != chunks_.end()) {
    if (it->second.data == clip->samples.data() && it->second.size == clip->samples.size()) return it->second.chunk;
    // The samples were replaced: the old chunk points at freed memory.
    Mix_FreeChunk(it->second.chunk);
    chunks_.erase(it);
  }
  const std::size_t bytes = clip->samples.size() * sizeof(std::int16_t);
  if (bytes > UINT32_MAX) return nullptr;
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip->samples.data()), static_cast<Uint32>(bytes));
  if (!chunk) {
    LogWarning(kCategory, "audio: cannot prepare '{}': {}", clip->name, Mix_GetError());
    return nullptr;
  }
  chunks_.emplace(clip.get(), CachedChunk{clip, clip->samples.data(), clip->samples.size(), chunk});
  return chunk;
}

int AudioModule::FreeChannel(bool streamed) const {
  const int first = streamed ? mixerChannels_ : 0;
  const int end = streamed ? static_cast<int>(voices_.size()) : mixerChannels_;
  for (int channel = first; channel < end; ++channel) {
    if (!ChannelPlaying(channel) && !voices_[static_cast<std::size_t>(channel)].waitingFor) return channel;
  }
  return -1;
}

bool AudioModule::PlayOn(int channel, const AudioClipPtr& clip, bool loop) {
  if (const int slot = SlotOf(channel); slot >= 0) {
    std::unique_ptr<AudioStream> stream = clip->openStream ? clip->openStream(loop) : nullptr;
    if (!stream) return false;
    streams_.Play(slot, std::move(stream), ChannelVolume(channel));
    return true;
  }
  if (clip->samples.empty()) return false;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return false;
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    LogDebug(kCategory, "audio: cannot play '{}': {}", clip->name, Mix_GetError());
    return false;
  }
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
      states.push_back({channel, ChannelVolume(channel), voice.paused});
    } else if (ChannelPlaying(channel)) {
      states.push_back({channel, ChannelVolume(channel), ChannelPaused(channel)});
    }
  }
  return states;
}

}  // namespace engine
