#include "services/notifications/notify_send.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/core/log.h"

extern char** environ;

namespace game {

std::string NotifySend::FindOnPath(const std::string& name, const std::string& pathVariable) {
  std::stringstream folders(pathVariable);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    // An empty or relative entry means a folder that depends on where the game was started.
    if (folder.empty() || folder[0] != '/') continue;
    std::string candidate = folder + "/" + name;
    struct stat info {};
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
  }
  return {};
}

pid_t NotifySend::Spawn(const std::string& program, const std::string& title, const std::string& text) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // The child should not inherit signals the game blocks or ignores.
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGTERM);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  // "--" ends the options, so a title or text that starts with "-" is shown as written.
  std::vector<std::string> arguments{program, "--app-name=Tessaro", "--", title, text};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    engine::LogWarning("services", "cannot start {}: {}", program, std::strerror(rc));
    return -1;
  }
  return pid;
}

bool NotifySend::Show(const std::string& title, const std::string& text) {
  const char* path = std::getenv("PATH");
  const std::string program = FindOnPath("notify-send", path ? path : "");
  if (program.empty()) return false;
  const pid_t pid = Spawn(program, title, text);
  if (pid < 0) return false;
  // Reaped in the background so no zombie is left, however long the desktop takes.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace game
