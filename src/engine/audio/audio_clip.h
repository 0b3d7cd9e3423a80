#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A sound in memory: 16-bit signed stereo samples at 44.1 kHz, interleaved.
struct AudioClip {
  std::string name;
  std::vector<std::int16_t> samples;
  [[nodiscard]] float length() const { return static_cast<float>(samples.size()) / (2.f * 44100.f); }
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

/// Every clip by name: clips made by our own code are registered at start-up; files
/// (WAV/OGG) are loaded from the asset folder on first use.
class AudioClipLibrary {
 public:
  static void Register(AudioClipPtr clip);
  [[nodiscard]] static AudioClipPtr Find(const std::string& name);
  static void Clear();
};

}  // namespace engine
