#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

/// The music channel: one audio source playing `MainBGM`; muting is stored under "Music"
/// (1 on, 0 muted). Whether it loops is the source's own setting.
class Music : public engine::Component {
 public:
  static inline Music* instance = nullptr;

  engine::Ref<engine::AudioSource> audioSource;
  engine::AudioClipPtr MainBGM;
  bool IsMuted = false;

  /// As `Sound`, then the music starts.
  void Awake() override;
  void OnDestroy() override;

  /// Stops the source, gives it `MainBGM` and plays.
  void ReSetBGM();
  void Mute();
  void UnMute();
};

}  // namespace game
