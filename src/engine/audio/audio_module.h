#pragma once

#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/stream_mixer.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

struct Mix_Chunk;

namespace engine {

class AudioSource;

/// The mixer. Made with the engine (`engine.AddModule(std::make_unique<AudioModule>())`), it
/// opens SDL2_mixer at 44.1 kHz, stereo, 16-bit; every frame, after LateUpdate, it applies
/// each source's mute and volume to the channels that source plays on. Clips in memory play
/// on the mixer's channels; streamed clips on a few channels numbered after those, mixed
/// through the mixer's music hook (the game plays no music files). When no device opens
/// (no sound card, no driver) it logs one warning and stays silent: sources keep working and
/// nothing is heard. One at a time, since the mixer is shared by the whole process.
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

  /// Applies mute and volume to every channel in use and lets go of finished ones.
  void OnRender(Engine& engine) override;
  /// Stops every sound before the scene is torn down.
  void OnShutdown(Engine& engine) override;

  /// Starts `clip` on a free channel for `owner`, at the owner's volume times `volumeScale`,
  /// forever when `loop`. The channel, or -1 when silent, the clip is empty or every
  /// channel is busy. A clip whose samples are still being made keeps its channel and
  /// starts from its beginning on the first frame they are there.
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
  };
  // Holds the clip, so the samples the chunk points into live as long as the chunk.
  struct CachedChunk {
    AudioClipPtr clip;
    const std::int16_t* data = nullptr;
    std::size_t size = 0;
    Mix_Chunk* chunk = nullptr;
  };

  [[nodiscard]] bool Owns(int channel, const AudioSource& owner) const;
  // A streamed clip's channel: its slot in the stream mixer, or -1 for a mixer channel.
  [[nodiscard]] int SlotOf(int channel) const;
  [[nodiscard]] bool ChannelPlaying(int channel) const;
  [[nodiscard]] bool ChannelPaused(int channel) const;
  [[nodiscard]] int ChannelVolume(int channel) const;
  void SetChannelVolume(int channel, int volume);
  void PauseChannel(int channel, bool paused);
  void HaltChannel(int channel);
  Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
  [[nodiscard]] int FreeChannel(bool streamed) const;
  bool PlayOn(int channel, const AudioClipPtr& clip, bool loop);
  void StartWaiting(int channel);
  void HaltEverything();

  bool audioInitialized_ = false;
  bool opened_ = false;
  int mixerChannels_ = 0;
  // Mixer channels first, then the stream slots.
  std::vector<Voice> voices_;
  StreamMixer streams_;
  std::unordered_map<const AudioClip*, CachedChunk> chunks_;
};

}  // namespace engine
