/*
 * Checks that log lines reach both stderr and a desktop log file, using real files in a temporary
 * folder. The fixture redirects the process's stderr descriptor into that folder, and the tests
 * then read both files back as text. The cases cover lines logged before the file exists, a large
 * old log, a folder that cannot be created and several threads writing at once. Log state and
 * stderr belong to the whole process, so TearDown has to put them back.
 */
#include "engine/core/log.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so a missing log shows up as a failed search
// in the caller.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Points stderr at a file for the test, as a desktop launcher points it at nothing anyone
// reads, and stops any log file afterwards.
class DesktopLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and the string
    // holds the real folder name afterwards.
    std::string pattern = testing::TempDir() + "log-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    // Text still buffered must go to the old stderr before the descriptor is switched.
    std::fflush(stderr);
    savedStderr = dup(STDERR_FILENO);
    const int sink = open((folder + "/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(sink, STDERR_FILENO);
    // Descriptor 2 now refers to the same open file, so the extra one can be closed.
    close(sink);
  }
  void TearDown() override {
    Log::SetFile("");
    std::fflush(stderr);
    // Restored before the folder is deleted, so later output no longer goes to a removed file.
    dup2(savedStderr, STDERR_FILENO);
    close(savedStderr);
    fs::remove_all(folder);
  }
  std::string folder;
  int savedStderr = -1;
};

TEST_F(DesktopLogTest, AStartFromTheDesktopLogsToAFileFromTheFirstLine) {
  ASSERT_FALSE(Log::StderrIsTerminal());
  // Logged while no file is open; it must still appear in the file, ahead of the later error.
  LogWarning("test", "written before the window opened");
  ASSERT_TRUE(Log::OpenDesktopFile(folder + "/state"));
  LogError("test", "written after");
  const std::string text = ReadAll(folder + "/state/tessaro.log");
  EXPECT_NE(text.find("--- tessaro started "), std::string::npos);
  const auto before = text.find("[warning] test: written before the window opened");
  const auto after = text.find("[error] test: written after");
  ASSERT_NE(before, std::string::npos) << text;
  ASSERT_NE(after, std::string::npos) << text;
  EXPECT_LT(before, after);
  EXPECT_NE(ReadAll(folder + "/stderr").find("written after"), std::string::npos) << "stderr keeps every line";
}

TEST_F(DesktopLogTest, ALogGrownLargeIsMovedAsideOnce) {
  fs::create_directories(folder + "/state");
  // Writes 2,097,152 bytes. The temporary stream closes at the end of the statement, so the full
  // size is on disk before the log is opened.
  std::ofstream(folder + "/state/tessaro.log") << std::string(1 << 21, 'x');
  ASSERT_TRUE(Log::OpenDesktopFile(folder + "/state"));
  LogError("test", "fresh");
  EXPECT_EQ(fs::file_size(folder + "/state/tessaro.log.1"), 1u << 21);
  EXPECT_LT(fs::file_size(folder + "/state/tessaro.log"), 1000u);
}

TEST_F(DesktopLogTest, AFolderThatCannotBeMadeLeavesStderrOnly) {
  std::ofstream(folder + "/file") << "x";
  // A regular file stands where a parent folder would be needed, so creating the folder fails.
  EXPECT_FALSE(Log::OpenDesktopFile(folder + "/file/state"));
  LogError("test", "still on stderr");
  EXPECT_NE(ReadAll(folder + "/stderr").find("still on stderr"), std::string::npos);
}

TEST_F(DesktopLogTest, LinesFromManyThreadsComeOutWholeAndAllCounted) {
  ASSERT_TRUE(Log::OpenDesktopFile(folder + "/state"));
  // The counts are shared by the process; warnings from earlier tests would otherwise be added to
  // the 2400 expected here.
  Log::ResetCounts();
  constexpr int kThreads = 6;
  constexpr int kLines = 400;
  // Long lines, so that a write torn by another thread would show inside one.
  const std::string filler(300, 'x');
  {
    // Each jthread joins when the vector is destroyed at the end of this block, so counting and
    // reading start after the last write.
    std::vector<std::jthread> writers;
    for (int t = 0; t < kThreads; ++t) {
      writers.emplace_back([t, &filler] {
        for (int i = 0; i < kLines; ++i) LogWarning("worker", "{} {} {}", t, i, filler);
      });
    }
  }
  EXPECT_EQ(Log::Count(LogLevel::Warning), kThreads * kLines);
  for (const std::string name : {"/state/tessaro.log", "/stderr"}) {
    SCOPED_TRACE(name);
    std::ifstream in(folder + name);
    std::vector<int> seen(kThreads, 0);
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("[warning] worker: ", 0) != 0) continue;
      // The prefix "[warning] worker: " is 18 characters long, which leaves the thread, index and
      // filler.
      std::istringstream fields(line.substr(18));
      int t = -1;
      int i = -1;
      std::string rest;
      fields >> t >> i >> rest;
      ASSERT_TRUE(t >= 0 && t < kThreads && rest == filler) << line;
      // seen[t] holds the next index expected from thread t, so a lost, repeated or reordered line
      // fails here.
      EXPECT_EQ(i, seen[t]) << "each thread's lines in its order";
      seen[t] = i + 1;
    }
    EXPECT_EQ(seen, std::vector<int>(kThreads, kLines));
  }
}

}  // namespace
}  // namespace engine
