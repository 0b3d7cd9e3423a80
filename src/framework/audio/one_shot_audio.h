#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace zarnith {

/// A temporary sound at a point of the scene: a root object "One shot audio" with an audio
/// source that plays one clip once at full volume and removes its object when the clip is
/// over. The engine mixes in stereo without placement, so the point only places the object.
class OneShotAudio : public engine::Component {
 public:
  /// Plays `clip` once at `position`; returns the source, or null without an engine or clip.
  static engine::AudioSource* PlayClipAtPoint(const engine::AudioClipPtr& clip, engine::Vector3 position);

  /// Removes the object once its source has stopped playing.
  void Update() override;
};

}  // namespace zarnith
