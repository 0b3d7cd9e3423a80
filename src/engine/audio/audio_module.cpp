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

double Now() {
  Engine* engine = Engine::current();
  return engine ? engine->backend().Now() : 0.0;
}

// The source's volume is clamped before scaling, the product after it. With a maximum of 128,
// volume 0.5 and scale 0.5 give 32, while volume 0.75 and scale 2 give 1.5, cut to 128.
int MixerVolume(const AudioSource& source, float volumeScale) {
  if (source.mute) return 0;
  const float level = std::clamp(source.volume, 0.f, 1.f) * std::max(volumeScale, 0.f);
  return std::clamp(static_cast<int>(std::lround(level * StreamMixer::kMaxVolume)), 0, StreamMixer::kMaxVolume);
}

// A clip in memory read from its start, once or round and round. Holds the clip, so its
// samples live as long as the audio thread may read them.
class ClipStream : public FixedLengthStream {
 public:
  ClipStream(AudioClipPtr clip, bool loop)
      : FixedLengthStream(clip->samples.size() / 2, loop), clip_(std::move(clip)), data_(clip_->samples.data()) {}

 private:
  void CopyFrames(std::size_t from, std::size_t n, std::int16_t* out) const override {
    std::copy_n(data_ + 2 * from, 2 * n, out);
  }

  AudioClipPtr clip_;
  const std::int16_t* data_;
};

// Opens the default device the one way the mixer takes: 0 when it cannot.
std::uint32_t OpenDevice(StreamMixer& mixer) {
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
  wanted.userdata = &mixer;
  return SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
}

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
  device_ = OpenDevice(mixer_);
  if (device_ == 0) {
    LogWarning(kCategory, "audio: cannot open the audio device ({}); playing silently", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioInitialized_ = false;
    return;
  }
  opened_ = true;
  running_ = true;
  effectChannels_ = std::max(options.channels, 1);
  voices_.resize(static_cast<std::size_t>(mixer_.slots()));
  SDL_PauseAudioDevice(device_, 0);
}

AudioModule::~AudioModule() {
  // Closed first: the callback is done with the streams before they go.
  if (running_) SDL_CloseAudioDevice(device_);
  if (opened_) HaltEverything();
  if (audioInitialized_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (g_current == this) g_current = nullptr;
}

AudioModule* AudioModule::current() { return g_current; }

void AudioModule::HaltEverything() {
  for (int slot = 0; slot < mixer_.slots(); ++slot) mixer_.Halt(slot);
  for (Voice& voice : voices_) voice = Voice{};
}

// Swaps the two groups without overlap: with 32 effect channels, channel 32 is slot 0 and channel
// 0 is slot `kSlots`.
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

std::uint64_t AudioModule::Clock(double now) const {
  const double closed = running_ ? 0.0 : std::max(0.0, now - closedAt_) * AudioClip::kSampleRate;
  return mixer_.framesMixed() + framesWhileClosed_ + static_cast<std::uint64_t>(closed);
}

void AudioModule::CloseDevice(double now) {
  // Closing waits for the audio thread to finish: nothing mixes after this, so every stream
  // taken out of the mix can go.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  running_ = false;
  closedAt_ = now;
  mixer_.CollectAllRetired();
  LogDebug(kCategory, "audio: nothing to hear; the device rests");
}

void AudioModule::ResumeDevice(double now) {
  if (running_ || !opened_) return;
  framesWhileClosed_ = Clock(now) - mixer_.framesMixed();
  device_ = OpenDevice(mixer_);
  if (device_ == 0) {
    LogWarning(kCategory, "audio: cannot open the audio device again ({}); playing silently", SDL_GetError());
    HaltEverything();
    opened_ = false;
    return;
  }
  running_ = true;
  silentSince_ = -1;
  SDL_PauseAudioDevice(device_, 0);
}

void AudioModule::FreezeSilentRepeats(double now) {
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    const Voice& voice = voices_[i];
    const int channel = static_cast<int>(i);
    if (!voice.active || voice.waitingFor) continue;
    const int slot = SlotOf(channel);
    const bool silent = ChannelVolume(channel) == 0;
    if (silent && !mixer_.Frozen(slot) && mixer_.Repeats(slot)) {
      if (running_) SDL_LockAudioDevice(device_);
      mixer_.Freeze(slot, Clock(now));
      if (running_) SDL_UnlockAudioDevice(device_);
    } else if (!silent && mixer_.Frozen(slot)) {
      // Most of the way while the device mixes on; the last frames with the mix held.
      mixer_.CatchUp(slot, Clock(now));
      if (running_) SDL_LockAudioDevice(device_);
      mixer_.Thaw(slot, Clock(now));
      if (running_) SDL_UnlockAudioDevice(device_);
    }
  }
}

void AudioModule::FollowSilence(double now) {
  if (mixer_.Audible()) {
    silentSince_ = -1;
    ResumeDevice(now);
    return;
  }
  if (!running_) return;
  if (silentSince_ < 0) silentSince_ = now;
  if (now - silentSince_ >= kCloseAfterSilence) CloseDevice(now);
}

double AudioModule::NextWorkDue(const Engine&) const {
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    const Voice& voice = voices_[i];
    if (!voice.active) continue;
    if (voice.waitingFor) return kWorkDueNow;
    const int channel = static_cast<int>(i);
    if (!voice.loop && ChannelPlaying(channel) && !ChannelPaused(channel)) return kWorkDueNow;
  }
  // Something heard plays on in the audio thread: no frame needed for it.
  if (!running_ || mixer_.Audible()) return kNoWorkDue;
  return silentSince_ < 0 ? kWorkDueNow : silentSince_ + kCloseAfterSilence;
}

void AudioModule::OnRender(Engine& engine) {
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
    if (voice.waitingFor && MayAsk(*voice.waitingFor)) StartWaiting(channel);
  }
  ++framesRendered_;
  if (!opened_) return;
  const double now = engine.backend().Now();
  FreezeSilentRepeats(now);
  FollowSilence(now);
}

bool AudioModule::MayAsk(const AudioClip& clip) const {
  return framesRendered_ > 0 || !clip.madeInBackground() || clip.askedToMake();
}

void AudioModule::StartWaiting(int channel) {
  Voice& voice = voices_[static_cast<std::size_t>(channel)];
  if (!voice.waitingFor->ready()) return;
  // The local pointer keeps the clip alive for the rest of the start, while the emptied
  // `waitingFor` marks the voice as no longer waiting.
  const AudioClipPtr clip = std::move(voice.waitingFor);
  voice.waitingFor = nullptr;
  if (!PlayOn(channel, clip, voice.loop)) {
    voice = Voice{};
    return;
  }
  if (!Streamed(channel)) voice.samples = clip->samples.size();
  // A pause asked for during the wait came before there was a stream, so it is applied to the new
  // one.
  if (voice.paused) PauseChannel(channel, true);
}

int AudioModule::FreeChannel(bool streamed) const {
  const int first = streamed ? effectChannels_ : 0;
  const int end = streamed ? static_cast<int>(voices_.size()) : effectChannels_;
  for (int channel = first; channel < end; ++channel) {
    // A waiting channel is silent but taken. A finished one counts as free even before OnRender
    // has cleared its voice; Start overwrites that voice.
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
  // Passes on the volume already set for the slot, so callers set the volume before they call
  // this.
  mixer_.Play(SlotOf(channel), std::move(stream), ChannelVolume(channel));
  return true;
}

int AudioModule::Start(AudioSource& owner, const AudioClipPtr& clip, bool loop, float volumeScale) {
  if (!opened_ || !clip) return -1;
  const bool ready = MayAsk(*clip) && clip->ready();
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
  // At once, not at the end of the frame: the sound is late by no more than opening takes.
  if (ready) ResumeDevice(Now());
  return channel;
}

// Accepts any number, including the -1 a source holds when it has no channel. The owner test keeps
// a source with an old number from touching a sound another source has since started there.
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
  ResumeDevice(Now());
}

bool AudioModule::IsPlaying(int channel, const AudioSource& owner) const {
  if (!Owns(channel, owner)) return false;
  const Voice& voice = voices_[static_cast<std::size_t>(channel)];
  // A held channel reports as playing, so a source sees its sound as started while the samples are
  // still being made.
  if (voice.waitingFor) return !voice.paused;
  return ChannelPlaying(channel) && !ChannelPaused(channel);
}

void AudioModule::HaltAll(const AudioSource& owner) {
  // Goes through every channel because sources do not keep the numbers of their one-shots.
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
      // A voice that has finished but is not yet cleared by OnRender is left out.
      states.push_back({channel, ChannelVolume(channel), ChannelPaused(channel), false, voice.samples});
    }
  }
  return states;
}

}  // namespace engine
