#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "ui/audio_channel.h"

namespace game {

/// The effects channel: one audio source playing every effect as a one-shot; muting is
/// stored under "Sound" (1 on, 0 muted).
class Sound : public SingleAudioChannel<Sound> {
 public:
  Sound() : SingleAudioChannel("Sound") {}

  engine::AudioClipPtr SFX_ButtonClick;
  engine::AudioClipPtr SFX_HexPlace;
  engine::AudioClipPtr SFX_GameOver;
  std::vector<engine::AudioClipPtr> SFX_blast;
  std::vector<engine::AudioClipPtr> SFX_SingleLine;
  std::vector<engine::AudioClipPtr> SFX_DoubleLine;
  std::vector<engine::AudioClipPtr> SFX_MultiLine;

  void PlayButtonSound();
  void PlayPlaceHexSound();
  void PlayGameOverSound();
  /// One of `SFX_blast` at random.
  void PlayBlastSound();
  /// One clip of the list for 1, 2, or 3 and more lines; nothing for 0 or less.
  void PlayLineBlastSound(int Count);
  void PlayOneShotClip(const engine::AudioClipPtr& clip);

 private:
  void PlayOneOf(const std::vector<engine::AudioClipPtr>& clips);
};

}  // namespace game
