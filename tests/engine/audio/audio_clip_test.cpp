/*
 * Float samples and WAV files must become interleaved 16-bit stereo at 44.1 kHz, while an Ogg file
 * here gives only its length. Each test gets a fresh temporary asset folder, and those that need
 * files put them there and ask AudioClipLibrary for them by relative path without extension. The
 * library and the asset path are shared by the whole process, so the fixture resets both around
 * every test. Log counts are shared too and are compared with a value read just before. The Ogg
 * helpers assemble small byte streams by hand.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_decoding.h"
#include "engine/audio/wav_file.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class AudioClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "clips-XXXXXX";
    // mkdtemp overwrites the X's in place, so the pattern has to be a writable string and holds
    // the real folder name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    assets = pattern;
    Application::SetAssetPath(assets);
    AudioClipLibrary::Clear();
  }
  void TearDown() override {
    AudioClipLibrary::Clear();
    Application::SetAssetPath("");
    // The error_code overload keeps a failed deletion from throwing out of TearDown.
    std::error_code ec;
    fs::remove_all(assets, ec);
  }
  void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    // An ofstream does not create folders, so a name such as "a/b.wav" needs its parent made
    // first.
    fs::create_directories(fs::path(assets + "/" + name).parent_path());
    std::ofstream out(assets + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::string assets;
};

std::vector<float> Sine(int frames, int channels, float hz, int rate) {
  std::vector<float> out;
  for (int i = 0; i < frames; ++i) {
    // The channel number shifts the phase by one radian, so left and right differ and a swap would
    // show. The 0.8 amplitude stays clear of clamping.
    for (int c = 0; c < channels; ++c) out.push_back(0.8f * std::sin(6.2831853f * hz * i / rate + c));
  }
  return out;
}

TEST_F(AudioClipTest, WrittenWavLoadsBackSampleForSample) {
  const AudioClipPtr made = AudioClip::FromFloatSamples("tone", Sine(4410, 2, 440.f, 44100), 2);
  ASSERT_TRUE(made);
  ASSERT_EQ(made->samples.size(), 8820u);
  // The fixture makes only the asset root, so this passes only if WriteWav creates the Sounds
  // folder itself.
  ASSERT_TRUE(WriteWav(*made, assets + "/Sounds/tone.wav"));

  const AudioClipPtr loaded = AudioClipLibrary::Find("Sounds/tone");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->name, "Sounds/tone");
  EXPECT_EQ(loaded->samples, made->samples);
  EXPECT_NEAR(loaded->length(), 0.1f, 1e-6f);
  EXPECT_EQ(AudioClipLibrary::Find("Sounds/tone"), loaded);  // loaded once, then shared
}

TEST_F(AudioClipTest, OtherWavFormatsAreConvertedToStereoAt44100) {
  // Mono at 22.05 kHz: a ramp, so the conversion's order and rate show.
  std::vector<std::int16_t> mono(2205);
  // The last value is 2204 * 10 = 22040, which still fits in 16 bits.
  for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = static_cast<std::int16_t>(i * 10);
  WriteFile("ramp.wav", EncodeWav(mono, 1, 22050));

  const AudioClipPtr clip = AudioClipLibrary::Find("ramp");
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->length(), 0.1f, 0.002f);
  ASSERT_EQ(clip->samples.size() % 2, 0u);
  for (std::size_t i = 0; i + 1 < clip->samples.size(); i += 2) {
    ASSERT_EQ(clip->samples[i], clip->samples[i + 1]) << "frame " << i / 2;
  }
  // Halfway through, the ramp is about halfway up.
  const std::size_t middle = clip->samples.size() / 2 & ~std::size_t{1};
  // About 4410 output frames are 8820 samples; half of that, made even to land on a left sample,
  // is frame 2205. That is source frame 1102.5, where the ramp is at 11025. The tolerance of 400
  // equals 40 source frames.
  EXPECT_NEAR(clip->samples[middle], 11025, 400);
}

TEST_F(AudioClipTest, FloatSamplesAreClampedAndSpreadToBothChannels) {
  const AudioClipPtr clip = AudioClip::FromFloatSamples("beep", {0.f, 0.5f, -0.5f, 1.f, -1.f, 2.f, -3.f});
  ASSERT_TRUE(clip);
  // Half of full scale is 16383.5, so the comparison allows a difference of 1 for either rounding.
  // 2 and -3 lie outside the range and must land on the limits instead of wrapping round.
  const std::vector<int> expected = {0, 16383, -16383, 32767, -32767, 32767, -32768};
  ASSERT_EQ(clip->samples.size(), expected.size() * 2);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(clip->samples[2 * i], expected[i], 1);
    EXPECT_EQ(clip->samples[2 * i], clip->samples[2 * i + 1]);
  }
  const AudioClipPtr halfRate = AudioClip::FromFloatSamples("low", Sine(1000, 1, 200.f, 22050), 1, 22050);
  ASSERT_TRUE(halfRate);
  EXPECT_NEAR(halfRate->length(), 1000.f / 22050.f, 0.001f);

  const int errors = Log::Count(LogLevel::Error);
  // Three samples are one whole frame of three channels, so it is the channel count that is
  // refused; the next call is refused for its zero rate. Each logs one error.
  EXPECT_FALSE(AudioClip::FromFloatSamples("bad", {0.f, 0.f, 0.f}, 3));
  EXPECT_FALSE(AudioClip::FromFloatSamples("bad", {0.f}, 1, 0));
  EXPECT_EQ(Log::Count(LogLevel::Error), errors + 2);
}

TEST_F(AudioClipTest, MissingOrBrokenSoundsAreNullAndLoggedOnce) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int warnings = Log::Count(LogLevel::Warning);
    EXPECT_FALSE(AudioClipLibrary::Find("nope"));
    // The count is read afresh on each pass: only the first miss adds a warning, so the library
    // has to remember names it failed to find.
    EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + (attempt == 0 ? 1 : 0));
  }
  // The RIFF size of 4, little-endian, covers just the WAVE tag. Neither a format nor a data chunk
  // follows.
  WriteFile("broken.wav", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E', 'j', 'u', 'n', 'k'});
  const int warnings = Log::Count(LogLevel::Warning);
  EXPECT_FALSE(AudioClipLibrary::Find("broken"));
  EXPECT_FALSE(AudioClipLibrary::Find("broken"));
  EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1);

  // A clip made in code under a name that was missing takes its place.
  auto made = std::make_shared<AudioClip>();
  made->name = "nope";
  made->samples.assign(10, 0);
  AudioClipLibrary::Register(made);
  EXPECT_EQ(AudioClipLibrary::Find("nope"), made);
}

// Minimal Ogg pages: the parser reads headers and granule positions, not the codec data.
std::vector<std::uint8_t> OggPage(std::uint64_t granule, const std::vector<std::uint8_t>& payload) {
  std::vector<std::uint8_t> page = {'O', 'g', 'g', 'S', 0, 0};
  for (int i = 0; i < 8; ++i) page.push_back(static_cast<std::uint8_t>(granule >> (8 * i)));
  // The checksum stays zero, so these pages only suit a parser that does not verify it.
  page.insert(page.end(), 12, 0);  // serial, sequence, checksum
  page.push_back(1);
  // A single segment holds the payload, so it must stay below 255 bytes: 255 would mean that the
  // packet continues, and larger sizes would not fit the byte.
  page.push_back(static_cast<std::uint8_t>(payload.size()));
  page.insert(page.end(), payload.begin(), payload.end());
  return page;
}

std::vector<std::uint8_t> VorbisFile(std::uint32_t rate, std::uint64_t frames) {
  std::vector<std::uint8_t> head = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
  // The twelve bytes before this put the little-endian sample rate at offset 12, its place in a
  // Vorbis identification header.
  for (int i = 0; i < 4; ++i) head.push_back(static_cast<std::uint8_t>(rate >> (8 * i)));
  head.resize(30, 0);
  std::vector<std::uint8_t> file = OggPage(0, head);
  // This page carries half the final position, so a parser that stops before the last page reports
  // half the length.
  const std::vector<std::uint8_t> middle = OggPage(frames / 2, std::vector<std::uint8_t>(100, 0x4f));
  file.insert(file.end(), middle.begin(), middle.end());
  const std::vector<std::uint8_t> last = OggPage(frames, std::vector<std::uint8_t>(50, 0x53));
  file.insert(file.end(), last.begin(), last.end());
  return file;
}

TEST_F(AudioClipTest, OggLengthIsReadFromItsPages) {
  EXPECT_NEAR(OggStreamLength(VorbisFile(22050, 44100)), 2.f, 1e-6f);
  EXPECT_NEAR(OggStreamLength(VorbisFile(44100, 441)), 0.01f, 1e-6f);

  std::vector<std::uint8_t> opusHead = {'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 2, 0x38, 0x01};
  opusHead.resize(19, 0);
  std::vector<std::uint8_t> opus = OggPage(0, opusHead);
  // Opus positions count at 48 kHz and include the pre-skip, here 0x0138 = 312 from the header.
  // (144312 - 312) / 48000 gives exactly 3 seconds.
  const std::vector<std::uint8_t> last = OggPage(3 * 48000 + 312, std::vector<std::uint8_t>(20, 1));
  opus.insert(opus.end(), last.begin(), last.end());
  EXPECT_NEAR(OggStreamLength(opus), 3.f, 1e-6f);

  EXPECT_EQ(OggStreamLength({'R', 'I', 'F', 'F'}), 0.f);
  EXPECT_EQ(OggStreamLength({}), 0.f);
}

TEST_F(AudioClipTest, OggWithoutAnOpenMixerKeepsItsLengthButNoSamples) {
  WriteFile("music.ogg", VorbisFile(44100, 44100 * 90));
  const AudioClipPtr clip = AudioClipLibrary::Find("music");
  ASSERT_TRUE(clip);
  EXPECT_TRUE(clip->samples.empty());
  // With no samples to count, the length has to come from the last page: 3969000 / 44100 = 90
  // seconds.
  EXPECT_NEAR(clip->length(), 90.f, 1e-3f);
}

}  // namespace
}  // namespace engine
