/*
 * Checks how the notification program is found on a search path and how it is started. Small shell
 * scripts in a temporary folder stand in for the real program, so no desktop is needed and the
 * arguments can be read back from a file.
 */
#include "services/notifications/notify_send.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../service_files.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

// Creates the parent folders first, then sets the mode outright, so the result does not depend on
// the umask.
void WriteProgram(const fs::path& path, const std::string& text, bool executable = true) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
  fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
}

TEST(NotifySendTest, FindsTheFirstExecutableFileOnThePath) {
  TempFolder folder;
  // The first two folders must be passed over: one holds a file without execute permission, the
  // other a directory of the right name. The fourth also qualifies and shows that the search stops
  // at the first match.
  const fs::path plain = folder.path() / "plain", dir = folder.path() / "dir", good = folder.path() / "good",
                 later = folder.path() / "later";
  WriteProgram(plain / "notify-send", "#!/bin/sh\n", false);
  fs::create_directories(dir / "notify-send");
  WriteProgram(good / "notify-send", "#!/bin/sh\n");
  WriteProgram(later / "notify-send", "#!/bin/sh\n");
  const std::string expected = (good / "notify-send").string();
  struct Case {
    std::string path;
    std::string found;
  };
  // An empty result means not found. Empty and relative path entries are skipped rather than tried
  // against the current folder.
  const Case cases[] = {
      {plain.string() + ":" + dir.string() + ":" + good.string() + ":" + later.string(), expected},
      {"::relative/bin:" + good.string(), expected},
      {plain.string() + ":" + dir.string(), ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(NotifySend::FindOnPath("notify-send", c.path), c.found);
  }
}

TEST(NotifySendTest, PassesTitleAndTextAsTheyAreWithoutAShell) {
  TempFolder folder;
  const fs::path program = folder.path() / "notify-send";
  const fs::path record = folder.path() / "arguments.txt";
  // Writes each argument on a line of its own.
  WriteProgram(program, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + record.string() + "'\n");
  // The leading dash would read as an option without the "--" before it, and a shell would run the
  // touch and leave a file behind.
  const std::string title = "-Tessaro $(touch " + (folder.path() / "shell-ran").string() + ")";
  const std::string text = "it's \"time\"; `echo no` & back > here";
  const pid_t pid = NotifySend::Spawn(program.string(), title, text);
  ASSERT_GT(pid, 0);
  int status = 0;
  // The script must finish before its record is read; the wait also reaps the child process.
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(ReadFile(record), "--app-name=Tessaro\n--\n" + title + "\n" + text + "\n");
  EXPECT_FALSE(fs::exists(folder.path() / "shell-ran"));
}

TEST(NotifySendTest, AProgramThatCannotStartIsReported) {
  // The failure comes back from Spawn itself, so the caller has no child to wait for.
  EXPECT_EQ(NotifySend::Spawn("/nonexistent/notify-send", "title", "text"), -1);
}

}  // namespace
}  // namespace game::testing
