#pragma once

#include "engine/audio/audio_clip.h"
#include "ui/audio_channel.h"

namespace game {

/// The music channel: one audio source playing `MainBGM`; muting is stored under "Music"
/// (1 on, 0 muted). Whether it loops is the source's own setting.
class Music : public SingleAudioChannel<Music> {
 public:
  Music() : SingleAudioChannel("Music") {}

  engine::AudioClipPtr MainBGM;

  /// Stops the source, gives it `MainBGM` and plays.
  void ReSetBGM();

 protected:
  /// The music starts as soon as the channel is there.
  void OnRegistered() override { ReSetBGM(); }
};

}  // namespace game
