#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/stream_mixer.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

class AudioSource;

/// The mixer. Made with the engine (`engine.AddModule(std::make_unique<AudioModule>())`), it
/// opens SDL's audio device at 44.1 kHz, stereo, 16-bit and mixes every channel into it;
/// every frame, after LateUpdate, it applies each source's mute and volume to the channels
/// that source plays on. Clips in memory play on the effect channels; streamed clips on a
/// few channels numbered after those, mixed first. When no device opens (no sound card, no
/// driver) it logs one warning and stays silent: sources keep working and nothing is heard.
/// While nothing is heard (nothing plays, or only paused sounds and repeating ones at volume
/// 0, which are held back and later moved on to where they would be) the device closes after
/// `kCloseAfterSilence`, so its thread stops waking; it opens again with the next sound.
/// One at a time, since the audio device is shared by the whole process.
class AudioModule : public EngineModule {
 public:
  struct Options {
    /// Never opens the device (tests, `--mute`).
    bool startSilent = false;
    /// Sounds that can play at once.
    int channels = 32;
  };
  /// A channel in use and what the mixer does with it (tests and debugging read it).
  struct ChannelState {
    int channel = -1;
    int mixerVolume = 0;  // 0..128
    bool paused = false;
    /// Held for a clip whose samples are still being made: nothing is mixed yet.
    bool waiting = false;
    /// Samples of the clip in memory being mixed (0 while waiting and for a stream).
    std::size_t samples = 0;
  };

  AudioModule() : AudioModule(Options{}) {}
  explicit AudioModule(Options options);
  ~AudioModule() override;
  AudioModule(const AudioModule&) = delete;
  AudioModule& operator=(const AudioModule&) = delete;

  /// The module alive now, or null.
  [[nodiscard]] static AudioModule* current();
  /// True when no device is open and nothing is heard.
  [[nodiscard]] bool silent() const { return !opened_; }
  /// True while the device runs; false while it rests closed (or no device opens).
  [[nodiscard]] bool deviceRunning() const { return running_; }
  /// Seconds of real time with nothing heard before the device closes.
  static constexpr double kCloseAfterSilence = 2.0;

  /// Applies mute and volume to every channel in use and lets go of finished ones.
  void OnRender(Engine& engine) override;
  /// Stops every sound before the scene is torn down.
  void OnShutdown(Engine& engine) override;
  /// At once while a clip is awaited or a sound that ends is playing (it is let go of when
  /// over); when the device is due to close; else none.
  [[nodiscard]] double NextWorkDue(const Engine& engine) const override;

  /// Starts `clip` on a free channel for `owner`, at the owner's volume times `volumeScale`,
  /// forever when `loop`. The channel, or -1 when silent, the clip is empty or every
  /// channel is busy. A clip whose samples are still being made keeps its channel and
  /// starts from its beginning on the first frame they are there; one whose making waits to
  /// be asked for is asked only after the first frame was presented.
  int Start(AudioSource& owner, const AudioClipPtr& clip, bool loop, float volumeScale);
  /// Each acts only if `owner` still plays on that channel.
  void Halt(int channel, const AudioSource& owner);
  void Pause(int channel, const AudioSource& owner);
  void Resume(int channel, const AudioSource& owner);
  [[nodiscard]] bool IsPlaying(int channel, const AudioSource& owner) const;
  /// Stops everything `owner` plays.
  void HaltAll(const AudioSource& owner);
  /// The channels `owner` is playing on now.
  [[nodiscard]] std::vector<ChannelState> ChannelsOf(const AudioSource& owner) const;

 private:
  struct Voice {
    Ref<AudioSource> owner;
    float volumeScale = 1.f;
    bool active = false;
    // Set while the clip's samples are being made: the channel is held, not yet playing.
    AudioClipPtr waitingFor;
    bool loop = false;
    bool paused = false;
    std::size_t samples = 0;
  };

  [[nodiscard]] bool Owns(int channel, const AudioSource& owner) const;
  // The mixer's slot of a channel: the streams' slots first, as they are mixed first.
  [[nodiscard]] int SlotOf(int channel) const;
  [[nodiscard]] bool Streamed(int channel) const { return channel >= effectChannels_; }
  [[nodiscard]] bool ChannelPlaying(int channel) const;
  [[nodiscard]] bool ChannelPaused(int channel) const;
  [[nodiscard]] int ChannelVolume(int channel) const;
  void SetChannelVolume(int channel, int volume);
  void PauseChannel(int channel, bool paused);
  void HaltChannel(int channel);
  [[nodiscard]] int FreeChannel(bool streamed) const;
  bool PlayOn(int channel, const AudioClipPtr& clip, bool loop);
  void StartWaiting(int channel);
  // Whether asking for `clip` now may set its making going: not before the first frame is out.
  [[nodiscard]] bool MayAsk(const AudioClip& clip) const;
  void HaltEverything();
  // Holds back repeating streams mixed at volume 0 and moves on those audible again.
  void FreezeSilentRepeats(double now);
  // Frames the device has taken, counting the time it rested closed as taken.
  [[nodiscard]] std::uint64_t Clock(double now) const;
  // Opens the device again if anything is to be heard; closes it after a silence.
  void FollowSilence(double now);
  void ResumeDevice(double now);
  void CloseDevice(double now);

  bool audioInitialized_ = false;
  bool opened_ = false;
  bool running_ = false;
  std::uint32_t device_ = 0;
  double silentSince_ = -1;
  // Frames rendered: a clip made in the background is first asked for after the first one,
  // so its making never competes with the start.
  int framesRendered_ = 0;
  double closedAt_ = 0;
  std::uint64_t framesWhileClosed_ = 0;
  int effectChannels_ = 0;
  // Effect channels first, then the streamed ones.
  std::vector<Voice> voices_;
  StreamMixer mixer_;
};

}  // namespace engine
