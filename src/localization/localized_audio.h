#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace omu {

/// Plays the current language's clip for `key` when a control asks (`Play`).
class LocalizedAudio : public engine::Component {
 public:
  /// An audio key of `R3::audios` ("Hello"); empty means none.
  std::string key;
  /// The clip the last `Play` fetched.
  engine::AudioClipPtr clip;

  /// Plays the clip of `key` once, as a free-standing sound at the scene's origin. Without a
  /// key, or when the language has no clip for it, only a line is logged.
  void Play();
};

}  // namespace omu
