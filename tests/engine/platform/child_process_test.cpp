#include "engine/platform/child_process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

int ExitCodeOf(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The hex mask after `field` in a /proc status text ("SigBlk:\t0000000000000000").
unsigned long long MaskOf(const std::string& status, const std::string& field) {
  const auto at = status.find(field + ":");
  if (at == std::string::npos) return ~0ull;
  return std::stoull(status.substr(at + field.size() + 1), nullptr, 16);
}

TEST(ChildProcessTest, FindsProgramsOnThePathOnlyWhenAsked) {
  std::string error;
  const pid_t found = ChildProcess::Spawn({"sh", "-c", "exit 7"}, true, error);
  ASSERT_GT(found, 0) << error;
  EXPECT_EQ(ExitCodeOf(found), 7);

  EXPECT_EQ(ChildProcess::Spawn({"tessaro-no-such-program"}, true, error), -1);
  EXPECT_FALSE(error.empty());
  error.clear();
  EXPECT_FALSE(ChildProcess::SpawnDetached({"/nonexistent/program"}, false, error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ChildProcess::Spawn({}, true, error), -1);
}

TEST(ChildProcessTest, ChildStartsWithQuietInputAndDefaultSignals) {
  std::string pattern = ::testing::TempDir() + "child-XXXXXX";
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  // What the game may have set for itself: a blocked signal and an ignored SIGPIPE.
  sigset_t blocked, previousMask;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGUSR1);
  pthread_sigmask(SIG_BLOCK, &blocked, &previousMask);
  struct sigaction ignore {
  }, previousPipe{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previousPipe);

  const std::string script = "readlink /proc/self/fd/0 > '" + (folder / "stdin").string() +
                             "'; cat /proc/self/status > '" + (folder / "status").string() + "'";
  std::string error;
  const pid_t pid = ChildProcess::Spawn({"/bin/sh", "-c", script}, false, error);

  sigaction(SIGPIPE, &previousPipe, nullptr);
  pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
  ASSERT_GT(pid, 0) << error;
  ASSERT_EQ(ExitCodeOf(pid), 0);
  EXPECT_EQ(ReadFile(folder / "stdin"), "/dev/null\n");
  const std::string status = ReadFile(folder / "status");
  EXPECT_EQ(MaskOf(status, "SigBlk"), 0u) << status;
  EXPECT_EQ(MaskOf(status, "SigIgn") & (1ull << (SIGPIPE - 1)), 0u) << status;
  fs::remove_all(folder);
}

// A variable the game sets for itself alone (the empty compose table for X's input method):
// the game reads it, children see only what the game was given, so a browser the game
// opens keeps the player's compose keys.
TEST(ChildProcessTest, VariablesSetForTheGameAloneStayOutOfChildren) {
  const struct {
    const char* name;
    const char* given;  // what the game was started with, or null
    const char* inGame;
    const char* inChild;
  } cases[] = {
      {"TESSARO_TEST_OWN_UNSET", nullptr, "/dev/null", "unset"},
      {"TESSARO_TEST_OWN_GIVEN", "/home/player/.XCompose", "/home/player/.XCompose", "/home/player/.XCompose"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.given) ::setenv(c.name, c.given, 1);
    ChildProcess::SetForThisProcessOnly(c.name, "/dev/null");
    const char* inGame = std::getenv(c.name);
    ASSERT_NE(inGame, nullptr);
    EXPECT_STREQ(inGame, c.inGame);

    const fs::path out = ::testing::TempDir() + std::string(c.name);
    const std::string script = std::string("printf %s \"${") + c.name + "-unset}\" > '" + out.string() + "'";
    std::string error;
    const pid_t pid = ChildProcess::Spawn({"/bin/sh", "-c", script}, false, error);
    ASSERT_GT(pid, 0) << error;
    ASSERT_EQ(ExitCodeOf(pid), 0);
    EXPECT_EQ(ReadFile(out), c.inChild);
    // The rest of the environment still reaches the child.
    ::setenv("TESSARO_TEST_OTHER", "kept", 1);
    EXPECT_EQ(ExitCodeOf(ChildProcess::Spawn({"/bin/sh", "-c", "test \"$TESSARO_TEST_OTHER\" = kept"}, false, error)),
              0);
    ::unsetenv("TESSARO_TEST_OTHER");
    fs::remove(out);
    ::unsetenv(c.name);
  }
}

}  // namespace
}  // namespace engine
