#pragma once

#include <string>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

/// What the effects and the music channels share: one long-lived audio source and a mute
/// state kept in the settings store under the channel's key (1 on, 0 muted, 1 when absent).
class AudioChannel : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> audioSource;
  bool IsMuted = false;

  void Mute();
  void UnMute();

 protected:
  explicit AudioChannel(std::string storeKey) : storeKey_(std::move(storeKey)) {}
  /// Removes this channel's object: there is one channel of each kind already.
  void RemoveSelf();
  /// The channel of its kind: survives scene loads and takes the stored mute state.
  void Settle();

 private:
  void SetMuted(bool muted);

  std::string storeKey_;
};

/// One channel of a kind (`Self`), registered in `instance` while it lives. A second one
/// removes its own object when it wakes and does nothing else.
template <class Self>
class SingleAudioChannel : public AudioChannel {
 public:
  static inline Self* instance = nullptr;

  void Awake() override {
    if (instance && instance != this) {
      RemoveSelf();
      return;
    }
    instance = static_cast<Self*>(this);
    Settle();
    OnRegistered();
  }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

 protected:
  using AudioChannel::AudioChannel;
  /// After the channel registered and took its stored state.
  virtual void OnRegistered() {}
};

}  // namespace game
