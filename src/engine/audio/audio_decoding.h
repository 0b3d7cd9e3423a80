#pragma once

#include <SDL_audio.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Converts PCM in any SDL sample format, channel count and rate to the clip format (16-bit
/// stereo at 44.1 kHz). False, with `error` set, when SDL cannot convert it.
bool ConvertToClipFormat(const std::uint8_t* data, std::size_t bytes, SDL_AudioFormat format, int channels,
                         int sampleRate, std::vector<std::int16_t>& out, std::string& error);

/// The length in seconds an Ogg Vorbis or Opus file declares (last granule position over
/// the rate of its identification header), read without decoding; 0 when it is not one.
[[nodiscard]] float OggStreamLength(const std::vector<std::uint8_t>& file);

}  // namespace engine
