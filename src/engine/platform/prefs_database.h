#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// One stored setting: an integer, a float or a string.
using PrefsValue = std::variant<int, float, std::string>;
using PrefsValues = std::map<std::string, PrefsValue, std::less<>>;

/// The SQLite file behind the settings store: one table `prefs(key, type, value)` in
/// rollback-journal mode with full syncs, one transaction per change, so a crash at any
/// moment leaves either the old or the new value. Main thread only.
///
/// A change that cannot be written (read-only folder, full disk) is kept as pending and
/// written with the next change that succeeds; the failure is logged once per episode.
class PrefsDatabase {
 public:
  ~PrefsDatabase();
  PrefsDatabase(const PrefsDatabase&) = delete;
  PrefsDatabase& operator=(const PrefsDatabase&) = delete;

  /// Opens or creates the store at `path` (making its folders) and reads every value into
  /// `values`. A file that is not a readable store is renamed to `<path>.corrupt-<unix time>`
  /// with a warning and a fresh store takes its place. Null, with a warning, when no store
  /// can be opened there.
  /// A store tried again (`retry`) says nothing when it still cannot be opened: that was
  /// logged at the first try.
  [[nodiscard]] static std::unique_ptr<PrefsDatabase> Open(const std::string& path, PrefsValues& values,
                                                           bool retry = false);

  /// Each writes its change, plus any earlier change that could not be written, in one
  /// transaction. False when it could not be written now (it stays pending).
  bool Put(const std::string& key, const PrefsValue& value);
  /// Writes `value` unless the file holds a larger integer under `key`, deciding in the same
  /// statement that writes, so a copy of the game working from an older reading never
  /// lowers what another one wrote.
  bool PutLarger(const std::string& key, int value);
  bool Erase(const std::string& key);
  bool EraseAll();

  /// Writes the changes still pending, if any; false when they could not be written.
  bool Retry() { return holds_ > 0 || pendingCount() == 0 || Flush(); }

  [[nodiscard]] const std::string& path() const { return path_; }
  /// Whether the file is not being written now (read-only, full disk, gone): from the
  /// failed write until one succeeds again.
  [[nodiscard]] bool failing() const { return failing_; }
  /// Changes not on disk yet.
  [[nodiscard]] std::size_t pendingCount() const { return pending_.size() + (eraseAllPending_ ? 1 : 0); }
  /// Between the two, changes are kept and then written together in one transaction (the
  /// pairs nest; the outermost `Release` writes).
  void Hold() { ++holds_; }
  bool Release();

 private:
  enum class Verdict { Ok, Corrupt, Unusable };

  explicit PrefsDatabase(std::string path) : path_(std::move(path)) {}
  Verdict Attach(PrefsValues& values, std::string& reason);
  Verdict CheckSchema(std::string& reason);
  Verdict Load(PrefsValues& values, std::string& reason);
  bool Flush();
  // A change waiting to be written: a deletion when `value` is empty; `keepLarger` keeps a
  // larger integer the file already holds.
  struct Change {
    std::optional<PrefsValue> value;
    bool keepLarger = false;
  };
  bool WriteOne(const std::string& key, const Change& change);
  [[nodiscard]] std::string ErrorText() const;
  void CloseConnection();

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* raise_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  // Changes waiting for a successful write.
  std::map<std::string, Change, std::less<>> pending_;
  bool eraseAllPending_ = false;
  bool failing_ = false;
  int holds_ = 0;
};

}  // namespace engine
