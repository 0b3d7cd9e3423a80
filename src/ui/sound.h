#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

/// The effects channel: one audio source playing every effect as a one-shot; muting is
/// stored under "Sound" (1 on, 0 muted).
class Sound : public engine::Component {
 public:
  static inline Sound* instance = nullptr;

  engine::Ref<engine::AudioSource> audioSource;
  bool IsMuted = false;
  engine::AudioClipPtr SFX_ButtonClick;
  engine::AudioClipPtr SFX_HexPlace;
  engine::AudioClipPtr SFX_GameOver;
  std::vector<engine::AudioClipPtr> SFX_blast;
  std::vector<engine::AudioClipPtr> SFX_SingleLine;
  std::vector<engine::AudioClipPtr> SFX_DoubleLine;
  std::vector<engine::AudioClipPtr> SFX_MultiLine;

  /// A second channel removes its own object; the first registers, survives scene loads
  /// and takes the stored mute state.
  void Awake() override;
  void OnDestroy() override;

  void PlayButtonSound();
  void PlayPlaceHexSound();
  void PlayGameOverSound();
  /// One of `SFX_blast` at random.
  void PlayBlastSound();
  /// One clip of the list for 1, 2, or 3 and more lines; nothing for 0 or less.
  void PlayLineBlastSound(int Count);
  void PlayOneShotClip(const engine::AudioClipPtr& clip);
  void Mute();
  void UnMute();

 private:
  void PlayOneOf(const std::vector<engine::AudioClipPtr>& clips);
};

}  // namespace game
