#pragma once

#include <string>

namespace engine {

/// One running copy of the game per data folder: each copy works from the settings it read
/// at start, so a second one would overwrite the first one's progress with its own older
/// picture. The lock is an advisory lock on `tessaro.lock` in the folder, held for as long
/// as this object lives and released by the system however the process ends.
class DataFolderLock {
 public:
  enum class Outcome {
    Held,      ///< this copy holds the folder
    Taken,     ///< another running copy holds it
    NoLocking  ///< the folder cannot hold a lock file (read-only, missing): played unlocked
  };

  /// Tries to take the lock of `folder` (making the folder), without waiting.
  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  [[nodiscard]] Outcome outcome() const { return outcome_; }
  /// Held: writes `text` into the lock file for a later copy to read (where the running
  /// copy's window is).
  void Announce(const std::string& text) const;
  /// What the copy holding `folder` announced; empty when nothing.
  [[nodiscard]] static std::string Announcement(const std::string& folder);

 private:
  int descriptor_ = -1;
  Outcome outcome_ = Outcome::NoLocking;
};

}  // namespace engine
