#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace zarnith {

/// Plays `clip` once, at the scene origin through a temporary source, on every click of the
/// button on its own object. The effects switch does not silence it.
class PlaySoundOnClick : public engine::Component {
 public:
  engine::AudioClipPtr clip;

  /// Listens to the button on the same object.
  void Start() override;
};

}  // namespace zarnith
