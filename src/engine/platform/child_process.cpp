/*
 * Starts helper programs through posix_spawn, with standard input, signals and environment set up
 * for the child. SpawnDetached builds on Spawn and adds the reaping. The list of names set for the
 * game alone links SetForThisProcessOnly to later spawns, which leave those names out.
 */
#include "engine/platform/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace engine {
namespace {

// The names SetForThisProcessOnly put in the environment; written before any thread starts.
std::vector<std::string>& OwnNames() {
  static std::vector<std::string> names;
  return names;
}

// The environment a child starts with: the game's, less what it set for itself alone.
std::vector<char*> ChildEnvironment() {
  // These point into the game's own environment rather than to copies, so the list must be used
  // before that environment changes.
  std::vector<char*> entries;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view assignment = *entry;
    const std::string_view name = assignment.substr(0, assignment.find('='));
    bool own = false;
    // Whole names are compared, so an own "LANG" does not remove "LANGUAGE=en".
    for (const std::string& ownName : OwnNames()) own = own || name == ownName;
    if (!own) entries.push_back(*entry);
  }
  entries.push_back(nullptr);
  return entries;
}

}  // namespace

void ChildProcess::SetForThisProcessOnly(const char* name, const char* value) {
  // A variable given to the game with an empty value counts as given and is left alone. A name is
  // recorded only after setenv succeeds.
  if (std::getenv(name) || ::setenv(name, value, 0) != 0) return;
  OwnNames().emplace_back(name);
}

pid_t ChildProcess::Spawn(const std::vector<std::string>& arguments, bool searchPath, std::string& error) {
  if (arguments.empty()) {
    error = "no program named";
    return -1;
  }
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
  // Without these flags, posix_spawn ignores the signal mask and the default set prepared above.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> copies = arguments;  // posix_spawn takes char*, not const char*
  std::vector<char*> argv;
  // The pointers lead into `copies`, which must stay unchanged until the spawn call returns.
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<char*> environment = ChildEnvironment();
  pid_t pid = -1;
  const char* program = copies[0].c_str();
  const int rc = searchPath ? posix_spawnp(&pid, program, &actions, &attributes, argv.data(), environment.data())
                            : posix_spawn(&pid, program, &actions, &attributes, argv.data(), environment.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself, so errno is not consulted.
  if (rc != 0) {
    error = std::strerror(rc);
    return -1;
  }
  return pid;
}

bool ChildProcess::SpawnDetached(const std::vector<std::string>& arguments, bool searchPath, std::string& error) {
  const pid_t pid = Spawn(arguments, searchPath, error);
  if (pid < 0) return false;
  // waitpid blocks until the child ends, so it runs off the caller's thread. The id is captured by
  // value because this function returns long before that.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace engine
