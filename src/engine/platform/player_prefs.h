#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class PrefsDatabase;

/// The persistent key-value settings store: integers, floats and strings by key. Backed by
/// SQLite in the data directory and written through on every change, so a crash loses
/// nothing; an in-memory store serves tests. Until `Open` or `UseMemory` is called, the store
/// is in memory. Main thread only.
class PlayerPrefs {
 public:
  enum class Type { Int, Float, String };
  struct Entry {
    std::string key;
    Type type;
    std::string value;  // as text: decimal integer, float with full precision, or the string
  };

  /// Opens (or creates) the store file. A file that is not a readable store is moved aside
  /// as `<path>.corrupt-<time>`, logged, and replaced by a fresh store. False only when no
  /// store could be opened at all (locked by another program, a folder in its way): the
  /// store then serves from memory, keeps this run's changes and tries the file again at
  /// each `Save`.
  static bool Open(const std::string& path);
  /// Drops any file and starts an empty in-memory store (tests).
  static void UseMemory();
  /// Closes the file; the store is then empty and in memory.
  static void Close();
  /// Where the game keeps its store: `playerprefs.db` in the persistent data folder.
  [[nodiscard]] static std::string DefaultPath();
  /// The open store file; empty in memory.
  [[nodiscard]] static std::string path();
  /// Changes held in memory because the file could not be written (read-only folder, full
  /// disk); they are written with the next change that succeeds. 0 in memory.
  [[nodiscard]] static int unsavedChanges();

  /// Each stores the value under `key` (replacing a value of any type) and writes it to the
  /// file before returning.
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  /// Stores `value` unless `key` holds a larger integer, here or in the file (another copy
  /// of the game may have written it): the file decides in the statement that writes.
  static void RaiseInt(const std::string& key, int value);
  /// The stored value, or `defaultValue` when the key is absent or holds another type.
  [[nodiscard]] static int GetInt(const std::string& key, int defaultValue = 0);
  [[nodiscard]] static float GetFloat(const std::string& key, float defaultValue = 0.f);
  [[nodiscard]] static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  /// Whether `key` holds a value of any type.
  [[nodiscard]] static bool HasKey(const std::string& key);
  /// Removes `key`, from the file too; nothing when it is absent.
  static void DeleteKey(const std::string& key);
  /// Removes every key, from the file too.
  static void DeleteAll();
  /// Every change is written as it is made; for the game's own saves this tries again
  /// what could not be written: the changes still pending, or opening a store that could
  /// not be opened (its changes since then are written over what the file holds).
  static void Save();
  /// Whether changes are not reaching the file now: a store that could not be opened, or
  /// one whose writes fail. False in memory (tests).
  [[nodiscard]] static bool savingFails();
  /// Called (main thread) each time changes stop reaching the file; one listener, none to
  /// stop listening.
  static void SetSavingFailsListener(std::function<void()> listener);

  /// While one is alive, changes are held and written to the file together, in one
  /// transaction, when the last one ends: for a run of changes that belong together (each
  /// transaction waits for the disk several times).
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    PrefsDatabase* database_;
  };
  /// Every entry, sorted by key.
  [[nodiscard]] static std::vector<Entry> All();
};

}  // namespace engine
