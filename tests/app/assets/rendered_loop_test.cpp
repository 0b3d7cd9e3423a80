#include "app/assets/rendered_loop.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "app/assets/game_sounds.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The first chord of the game's music as a loop of its own: its echo and filter come round
// the seam as the whole loop's do.
MusicLoop::Score OneChord() {
  MusicLoop::Score score = GameSounds::MusicScore();
  score.seconds = 3.0;
  std::erase_if(score.notes, [](const SynthNote& note) { return note.start >= 3.0 || note.length > 3.0; });
  return score;
}

std::vector<std::int16_t> ReadFrames(engine::AudioStream& stream, std::size_t frames) {
  std::vector<std::int16_t> samples(2 * frames);
  samples.resize(2 * stream.Read(samples.data(), frames));
  return samples;
}

class RenderedLoopTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    score_ = OneChord();
    loop_ = MusicLoop::Prepare(score_);
    key_ = RenderedLoop::KeyOf(score_);
  }
  void SetUp() override {
    folder_ = fs::path(::testing::TempDir()) / ("rendered_loop_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    path_ = (folder_ / "kept" / "music.loop").string();
  }
  void TearDown() override { fs::remove_all(folder_); }

  static MusicLoop::Score score_;
  static std::shared_ptr<const MusicLoop> loop_;
  static std::uint64_t key_;
  fs::path folder_;
  std::string path_;
};
MusicLoop::Score RenderedLoopTest::score_;
std::shared_ptr<const MusicLoop> RenderedLoopTest::loop_;
std::uint64_t RenderedLoopTest::key_ = 0;

// Read back, it is the loop as synthesised, sample for sample: round the seam more than
// once, once through, and after a skip as the mixer makes while it holds the music back.
TEST_F(RenderedLoopTest, PlaysBackWhatTheLoopSynthesises) {
  ASSERT_NE(loop_, nullptr);
  ASSERT_TRUE(RenderedLoop::Write(*loop_, path_, key_));
  EXPECT_EQ(fs::file_size(path_), 24 + 4 * static_cast<std::uintmax_t>(loop_->frames()));
  const engine::AudioStreamOpener kept = RenderedLoop::Open(path_, key_, loop_->frames());
  ASSERT_TRUE(kept);
  const auto frames = static_cast<std::size_t>(loop_->frames());

  const auto played = kept(true), made = loop_->Open(true);
  EXPECT_EQ(played->period(), made->period());
  EXPECT_EQ(ReadFrames(*played, 2 * frames + 777), ReadFrames(*made, 2 * frames + 777));
  played->Skip(frames + 1234);
  made->Skip(frames + 1234);
  EXPECT_EQ(ReadFrames(*played, 5000), ReadFrames(*made, 5000));

  const auto once = kept(false);
  EXPECT_EQ(once->period(), 0u);
  EXPECT_EQ(ReadFrames(*once, 2 * frames), ReadFrames(*loop_->Open(false), 2 * frames));
  EXPECT_EQ(ReadFrames(*once, 16).size(), 0u) << "over after one time through";
}

// Anything but a whole rendering of this score by this build is not played: it is made again.
TEST_F(RenderedLoopTest, RefusesWhatIsNotAWholeRenderingOfTheScore) {
  ASSERT_NE(loop_, nullptr);
  const long frames = loop_->frames();
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> spoil;
    std::uint64_t key;
    long frames;
  };
  const auto overwrite = [](std::streamoff at, const std::string& bytes) {
    return [at, bytes](const std::string& path) {
      std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
      file.seekp(at);
      file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
  };
  const std::vector<Case> cases{
      {"missing", [](const std::string& path) { fs::remove(path); }, key_, frames},
      {"another score or build", [](const std::string&) {}, key_ + 1, frames},
      {"another length asked for", [](const std::string&) {}, key_, frames - 1},
      {"cut short", [&](const std::string& path) { fs::resize_file(path, fs::file_size(path) - 4); }, key_, frames},
      {"not ours", overwrite(0, "RIFF"), key_, frames},
      {"its length spoilt", overwrite(16, "\x01"), key_, frames},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(RenderedLoop::Write(*loop_, path_, key_));
    c.spoil(path_);
    EXPECT_FALSE(RenderedLoop::Open(path_, c.key, c.frames));
  }
  // A rendering over the spoilt one is played again.
  ASSERT_TRUE(RenderedLoop::Write(*loop_, path_, key_));
  EXPECT_TRUE(RenderedLoop::Open(path_, key_, frames));
}

// Nowhere to keep it, or asked to stop: false, and no file left half written.
TEST_F(RenderedLoopTest, LeavesNothingWhenItCannotFinish) {
  ASSERT_NE(loop_, nullptr);
  fs::create_directories(folder_);
  std::ofstream(folder_ / "kept") << "a file where the folder would be";
  EXPECT_FALSE(RenderedLoop::Write(*loop_, path_, key_));
  fs::remove(folder_ / "kept");

  std::stop_source stop;
  stop.request_stop();
  EXPECT_FALSE(RenderedLoop::Write(*loop_, path_, key_, stop.get_token()));
  EXPECT_FALSE(fs::exists(path_));
  EXPECT_TRUE(fs::is_empty(fs::path(path_).parent_path())) << "the partial file is removed";
}

// The key follows the score: a note changed is another rendering.
TEST_F(RenderedLoopTest, KeyFollowsTheScore) {
  EXPECT_EQ(RenderedLoop::KeyOf(OneChord()), key_);
  MusicLoop::Score louder = OneChord();
  louder.notes.back().amplitude *= 1.01f;
  EXPECT_NE(RenderedLoop::KeyOf(louder), key_);
  MusicLoop::Score richer = OneChord();
  richer.notes.front().partials.push_back({5.f, 0.01f});
  EXPECT_NE(RenderedLoop::KeyOf(richer), key_);
}

}  // namespace
}  // namespace app
