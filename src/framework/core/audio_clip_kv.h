#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "framework/core/key_value.h"

namespace zarnith {

/// A name with an audio clip.
class AudioClipKV : public KeyValue<engine::AudioClipPtr> {
 public:
  AudioClipKV() = default;
  AudioClipKV(std::string name, engine::AudioClipPtr value) : KeyValue(std::move(name), std::move(value)) {}
};

}  // namespace zarnith
