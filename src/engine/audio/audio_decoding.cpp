/*
 * Turns PCM into the clip format and reads an Ogg file's length without decoding it.
 * ConvertToClipFormat lets SDL work in a scratch buffer and copies whole stereo frames out of it.
 * OggStreamLength takes the rate from the first page and the frame count from the last usable one,
 * through the little-endian readers. Neither keeps state between calls.
 */
#include "engine/audio/audio_decoding.h"

#include <SDL.h>

#include <cstring>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

std::uint32_t ReadLe32(const std::uint8_t* p) {
  // Built byte by byte, so neither the alignment of `p` nor the machine's byte order matters:
  // bytes 44 AC 00 00 give 0xAC44, which is 44100.
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint64_t ReadLe64(const std::uint8_t* p) {
  return static_cast<std::uint64_t>(ReadLe32(p)) | static_cast<std::uint64_t>(ReadLe32(p + 4)) << 32;
}

constexpr std::size_t kOggHeader = 27;

bool IsOggPage(const std::vector<std::uint8_t>& file, std::size_t at) {
  // The size test comes first; a true result also means the 27 fixed header bytes can be read.
  return at + kOggHeader <= file.size() && std::memcmp(file.data() + at, "OggS", 4) == 0 && file[at + 4] == 0;
}

}  // namespace

bool ConvertToClipFormat(const std::uint8_t* data, std::size_t bytes, SDL_AudioFormat format, int channels,
                         int sampleRate, std::vector<std::int16_t>& out, std::string& error) {
  SDL_AudioCVT cvt;
  const int built = SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), sampleRate, AUDIO_S16SYS,
                                      AudioClip::kChannels, AudioClip::kSampleRate);
  if (built < 0) {
    error = SDL_GetError();
    return false;
  }
  // SDL converts whole frames only.
  const std::size_t frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  bytes -= bytes % frameBytes;
  // SDL holds lengths in an int, so the grown size, `bytes` times `len_mult`, has to fit in one.
  if (bytes > static_cast<std::size_t>(INT32_MAX / (cvt.len_mult > 0 ? cvt.len_mult : 1))) {
    error = "sound too long";
    return false;
  }
  // SDL converts in place and may need `len_mult` times the input's room on the way.
  std::vector<std::uint8_t> work(bytes * static_cast<std::size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
  if (bytes > 0) std::memcpy(work.data(), data, bytes);
  cvt.buf = work.data();
  cvt.len = static_cast<int>(bytes);
  // `built` is 0 when the input already has the clip format; the bytes then pass through as they
  // are.
  if (built == 1 && bytes > 0 && SDL_ConvertAudio(&cvt) != 0) {
    error = SDL_GetError();
    return false;
  }
  const std::size_t convertedBytes = built == 1 ? static_cast<std::size_t>(cvt.len_cvt) : bytes;
  out.resize(convertedBytes / sizeof(std::int16_t));
  if (!out.empty()) std::memcpy(out.data(), work.data(), out.size() * sizeof(std::int16_t));
  // Keep whole stereo frames, whatever the resampler rounded to.
  out.resize(out.size() - out.size() % AudioClip::kChannels);
  return true;
}

float OggStreamLength(const std::vector<std::uint8_t>& file) {
  if (!IsOggPage(file, 0)) return 0.f;
  const std::size_t segments = file[26];
  const std::size_t packet = kOggHeader + segments;
  if (packet + 19 > file.size()) return 0.f;
  const std::uint8_t* head = file.data() + packet;
  double rate = 0;
  std::uint64_t preSkip = 0;
  if (head[0] == 1 && std::memcmp(head + 1, "vorbis", 6) == 0) {
    rate = ReadLe32(head + 12);
  } else if (std::memcmp(head, "OpusHead", 8) == 0) {
    // Opus counts granules at 48 kHz whatever the input rate, after a pre-skip.
    rate = 48000;
    preSkip = static_cast<std::uint64_t>(head[10]) | static_cast<std::uint64_t>(head[11]) << 8;
  }
  if (rate <= 0) return 0.f;
  // The last page's granule position is the number of frames in the stream.
  for (std::size_t at = file.size() - kOggHeader + 1; at-- > 0;) {
    // Scanning from the end makes the first match the last page.
    if (!IsOggPage(file, at)) continue;
    const std::uint64_t granule = ReadLe64(file.data() + at + 6);
    if (granule == ~std::uint64_t{0}) continue;  // a page on which no packet ends
    // Vorbis at 44100 Hz with granule 441000 gives 10 s; Opus with granule 480312 and pre-skip 312
    // gives 480000 / 48000, also 10 s.
    return granule > preSkip ? static_cast<float>(static_cast<double>(granule - preSkip) / rate) : 0.f;
  }
  return 0.f;
}

}  // namespace engine
