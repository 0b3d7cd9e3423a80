#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

/// The bytes of a RIFF/WAVE file holding 16-bit PCM `samples`, interleaved with `channels`
/// per frame at `sampleRate`.
[[nodiscard]] std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples, int channels, int sampleRate);

/// Writes a clip as a WAV file (16-bit stereo, 44.1 kHz), making the folders on the way.
/// False, logged, when it cannot be written.
bool WriteWav(const AudioClip& clip, const std::string& path);

}  // namespace engine
