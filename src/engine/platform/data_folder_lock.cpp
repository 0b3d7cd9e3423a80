/*
 * Takes an exclusive flock on a file in the data folder and uses that file's text as a note to
 * later copies. The constructor settles the outcome for good and keeps the descriptor open only
 * when the lock is held, since closing it gives the lock up. Announcement reads the note without
 * needing the lock.
 */
#include "engine/platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

DataFolderLock::DataFolderLock(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string path = folder + "/tessaro.lock";
  // O_CLOEXEC keeps the descriptor out of programs the game starts; an inherited one would share
  // the lock and could hold it after the game ends.
  descriptor_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  // A read-only folder can still be locked through a lock file someone else made.
  if (descriptor_ < 0 && (errno == EACCES || errno == EROFS)) descriptor_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor_ < 0) {
    LogWarning("engine", "cannot lock the data folder '{}': {}; another copy of the game would not be noticed", folder,
               std::strerror(errno));
    return;
  }
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
    outcome_ = Outcome::Held;
    return;
  }
  if (errno == EWOULDBLOCK) {
    outcome_ = Outcome::Taken;
  } else {
    LogWarning("engine", "cannot lock the data folder '{}': {}; another copy of the game would not be noticed", folder,
               std::strerror(errno));
  }
  close(descriptor_);
  descriptor_ = -1;
}

void DataFolderLock::Announce(const std::string& text) const {
  if (outcome_ != Outcome::Held) return;
  // Fails on a descriptor opened read-only, so such a holder announces nothing.
  if (ftruncate(descriptor_, 0) != 0) return;
  // A lost announcement only means a later copy cannot bring this one's window forward.
  [[maybe_unused]] const ssize_t written = pwrite(descriptor_, text.data(), text.size(), 0);
}

std::string DataFolderLock::Announcement(const std::string& folder) {
  std::ifstream file(folder + "/tessaro.lock", std::ios::binary);
  // Reads at most 256 bytes; a missing file gives a count of 0 and so an empty string.
  std::string text(256, '\0');
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(file.gcount()));
  return text;
}

DataFolderLock::~DataFolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace engine
