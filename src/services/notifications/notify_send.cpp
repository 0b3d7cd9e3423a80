#include "services/notifications/notify_send.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/child_process.h"

namespace game {
namespace {
// "--" ends the options, so a title or text that starts with "-" is shown as written.
std::vector<std::string> Arguments(const std::string& program, const std::string& title, const std::string& text) {
  return {program, "--app-name=Tessaro", "--", title, text};
}
}  // namespace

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
  std::string error;
  const pid_t pid = engine::ChildProcess::Spawn(Arguments(program, title, text), false, error);
  if (pid < 0) engine::LogWarning("services", "cannot start {}: {}", program, error);
  return pid;
}

bool NotifySend::Show(const std::string& title, const std::string& text) {
  const char* path = std::getenv("PATH");
  const std::string program = FindOnPath("notify-send", path ? path : "");
  if (program.empty()) return false;
  std::string error;
  if (!engine::ChildProcess::SpawnDetached(Arguments(program, title, text), false, error)) {
    engine::LogWarning("services", "cannot start {}: {}", program, error);
    return false;
  }
  return true;
}

}  // namespace game
