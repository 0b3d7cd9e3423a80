/*
 * Builds a WAV image in memory, a 44-byte header followed by the samples, and saves it in one
 * write. EncodeWav computes the sizes up front, so no header field has to be patched afterwards.
 */
#include "engine/audio/wav_file.h"

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"

namespace engine {
namespace {

// Appends the low `bytes` bytes of the value, lowest first: 0x1234 in two bytes goes out as 34 12.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The array type admits only four-character literals; their terminating zero is not written.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples, int channels, int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  const auto blockAlign = static_cast<std::uint32_t>(channels * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own 8-byte tag and size: 44 - 8 = 36, plus the data.
  PutLe(out, 36 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, static_cast<std::uint32_t>(channels), 2);
  PutLe(out, static_cast<std::uint32_t>(sampleRate), 4);
  // Bytes per second: 44100 Hz stereo gives 44100 * 4 = 176400.
  PutLe(out, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
  PutLe(out, blockAlign, 2);
  PutLe(out, 16, 2);
  PutTag(out, "data");
  PutLe(out, dataBytes, 4);
  // Little-endian whatever the host is.
  for (std::int16_t sample : samples) PutLe(out, static_cast<std::uint16_t>(sample), 2);
  return out;
}

bool WriteWav(const AudioClip& clip, const std::string& path) {
  const std::vector<std::uint8_t> bytes = EncodeWav(clip.samples, AudioClip::kChannels, AudioClip::kSampleRate);
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  // Stream errors stick, so a failed open, write or flush all show here; a folder that could not
  // be made shows up as a failed open.
  if (!out) {
    LogError("engine", "cannot write the sound '{}' to '{}'", clip.name, path);
    return false;
  }
  return true;
}

}  // namespace engine
