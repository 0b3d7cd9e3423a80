#pragma once

#include <cstdint>
#include <stop_token>
#include <string>

#include "app/assets/music_loop.h"
#include "engine/audio/audio_stream.h"

namespace app {

/// A music loop rendered once into a file and played from it: the samples the loop's stream
/// gives, one time through, so a later run reads them instead of synthesising them again
/// (the synthesis was most of what the sound thread did while only the music played). Read
/// a block at a time from the file, so the loop is not held in memory either.
class RenderedLoop {
 public:
  /// What tells one rendering from another: the score and the build that renders it (a
  /// build that synthesises differently renders its own).
  [[nodiscard]] static std::uint64_t KeyOf(const MusicLoop::Score& score);
  /// How to open streams of the loop in `path`, or nothing when the file is missing or is
  /// not a whole rendering with `key` of `frames` clip frames.
  [[nodiscard]] static engine::AudioStreamOpener Open(const std::string& path, std::uint64_t key, long frames);
  /// Renders one time through `loop` into `path`, through a file beside it that takes its
  /// place once whole; false when `stop` asks first or it cannot be written.
  static bool Write(const MusicLoop& loop, const std::string& path, std::uint64_t key, std::stop_token stop = {});
};

}  // namespace app
