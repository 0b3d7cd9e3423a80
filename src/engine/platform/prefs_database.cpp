/*
 * Keeps settings in a SQLite file and hands the whole content to the caller once, at opening.
 * `Open` clears the path, lets `Attach` check, load and prepare a connection, and acts on its
 * verdict: a corrupt file is moved aside and replaced once, an unusable one is left where it is.
 * After that data flows one way: a change enters `pending_`, and `Flush` writes everything pending
 * in one transaction, at once or when the outermost hold is released. A failed write leaves
 * `pending_` as it was, so the next flush carries the same changes again.
 */
#include "engine/platform/prefs_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kCategory = "engine";

// The store is a few pages: SQLite's page cache gets each page as it is read instead of
// 20 pages' worth at once for every database it opens. Only possible before SQLite starts
// up; should something else have started it, it keeps its defaults.
void CachePagesOnDemand() {
  // The static initializer runs on the first call only, so later opens skip the configuration.
  // SQLite refuses the call once it has started, and that result is ignored.
  static const bool once = [] {
    sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
    return true;
  }();
  (void)once;
}

// Finalizes a statement that is used once.
struct ScopedStatement {
  sqlite3_stmt* stmt = nullptr;
  // Finalizing null does nothing, so a failed `Prepare` can be held here too.
  ~ScopedStatement() { sqlite3_finalize(stmt); }
};

bool IsCorruption(int rc) {
  // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
  // 0xff is 11, SQLITE_CORRUPT.
  rc &= 0xff;
  return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

// Null on failure; the error stays on the connection, where callers fetch it with
// `sqlite3_errcode` or `ErrorText`.
sqlite3_stmt* Prepare(sqlite3* db, const char* sql, unsigned flags = 0) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v3(db, sql, -1, flags, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return nullptr;
  }
  return stmt;
}

// Steps a statement that returns no rows we need, then makes it reusable. SQLITE_DONE on
// success, the error code otherwise.
int Run(sqlite3_stmt* stmt) {
  int rc = sqlite3_step(stmt);
  while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
  // Without the reset the statement could not be bound again, and old bindings would otherwise
  // last into its next use.
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc;
}

std::string ColumnBytes(sqlite3_stmt* stmt, int column) {
  const auto* text = static_cast<const char*>(sqlite3_column_blob(stmt, column));
  // The size is asked for after the pointer, so it describes the same form of the value. Using it
  // keeps zero bytes inside a string; a null pointer (NULL or an empty blob) becomes an empty
  // string.
  const int size = sqlite3_column_bytes(stmt, column);
  return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

int BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary such as the "nan" in `WriteOne`
  // may be gone by the time the statement runs.
  return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// A row as written by this store, or nothing when it was written by something else.
std::optional<PrefsValue> DecodeValue(sqlite3_stmt* stmt) {
  if (sqlite3_column_type(stmt, 1) != SQLITE_INTEGER) return std::nullopt;
  const int valueType = sqlite3_column_type(stmt, 2);
  // The tags are the positions of the alternatives in `PrefsValue`, as `WriteOne` stores
  // `value->index()`. Reordering the variant would change the meaning of files already written.
  switch (sqlite3_column_int64(stmt, 1)) {
    case 0: {
      if (valueType != SQLITE_INTEGER) return std::nullopt;
      const sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
      // An integer outside the range of int is refused, not cut down: 3000000000 makes the row
      // unreadable.
      if (v < INT_MIN || v > INT_MAX) return std::nullopt;
      return PrefsValue(static_cast<int>(v));
    }
    case 1: {
      if (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER) {
        return PrefsValue(static_cast<float>(sqlite3_column_double(stmt, 2)));
      }
      if (valueType != SQLITE_TEXT) return std::nullopt;
      // SQLite turns NaN into NULL, so a NaN is stored as its text.
      const std::string text = ColumnBytes(stmt, 2);
      float v = 0;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
      // The whole text must be a number: "nan" passes, "1.5x" stops before the x and is refused.
      if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
      return PrefsValue(v);
    }
    case 2:
      if (valueType != SQLITE_TEXT && valueType != SQLITE_BLOB) return std::nullopt;
      return PrefsValue(ColumnBytes(stmt, 2));
    default: return std::nullopt;
  }
}

std::string FreeAsideName(const std::string& path) {
  const std::string base = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string candidate = base;
  std::error_code ec;
  // With base "p.corrupt-100" taken, the next names tried are "p.corrupt-100-2" and
  // "p.corrupt-100-3". An error from `exists` counts as free and ends the search.
  for (int n = 2; std::filesystem::exists(candidate, ec); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

// Renames the store and its journal files out of the way; the journals go too, so SQLite
// never replays one of them into the fresh store. Empty when the store could not be moved.
std::string MoveAside(const std::string& path) {
  std::string aside = FreeAsideName(path);
  std::error_code ec;
  // Renaming a symbolic link moves the link itself and leaves its target alone; `Open` relies on
  // this for links that lead out of the folder.
  std::filesystem::rename(path, aside, ec);
  if (ec) {
    LogWarning(kCategory, "settings store: cannot move '{}' aside: {}", path, ec.message());
    return {};
  }
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    if (std::filesystem::exists(path + suffix, ec)) std::filesystem::rename(path + suffix, aside + suffix, ec);
  }
  return aside;
}

// Whether the store is a link to a file outside its own folder: SQLite would follow it and
// create or write its target there (a dangling link makes a file anywhere).
bool LinksOutOfItsFolder(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // A missing file or an ordinary one ends here, so a first start is not held up.
  if (!fs::is_symlink(fs::symlink_status(path, ec))) return false;
  const fs::path folder = fs::weakly_canonical(fs::path(path).parent_path(), ec);
  fs::path target = fs::read_symlink(path, ec);
  if (ec) return true;
  if (target.is_relative()) target = fs::path(path).parent_path() / target;
  // The weak form also resolves paths whose end does not exist, so a dangling link can be judged.
  // In /data, a link to ../other/x.db resolves to /other/x.db and counts as outside; one to b.db
  // stays inside. A target that cannot be resolved counts as outside.
  target = fs::weakly_canonical(target, ec);
  return ec || target.parent_path() != folder;
}

}  // namespace

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::string& path, PrefsValues& values, bool retry) {
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (ec) {
    if (!retry) {
      LogWarning(
          kCategory,
          "settings store: cannot create '{}': {}; settings are kept in memory and it is tried again at each save",
          parent.string(), ec.message());
    }
    return nullptr;
  }
  if (LinksOutOfItsFolder(path)) {
    const std::string aside = MoveAside(path);
    if (aside.empty()) return nullptr;
    LogWarning(kCategory, "settings store: '{}' links out of its folder; moved the link to '{}' and started afresh",
               path, aside);
  }
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::unique_ptr<PrefsDatabase> store(new PrefsDatabase(path));
    // Rows are gathered here first, so `values` is untouched unless the open succeeds.
    PrefsValues loaded;
    std::string reason;
    const Verdict verdict = store->Attach(loaded, reason);
    if (verdict == Verdict::Ok) {
      values = std::move(loaded);
      return store;
    }
    // The connection must let go of the file before `MoveAside`, as some platforms refuse to
    // rename an open file.
    store->CloseConnection();
    // Only a first Corrupt verdict goes on to the move; if the fresh file fails as well, a third
    // try would gain nothing.
    if (verdict == Verdict::Unusable || attempt > 0) {
      if (!retry) {
        LogWarning(
            kCategory,
            "settings store: cannot open '{}': {}; settings are kept in memory and it is tried again at each save",
            path, reason);
      }
      return nullptr;
    }
    const std::string aside = MoveAside(path);
    if (aside.empty()) return nullptr;
    LogWarning(kCategory, "settings store: '{}' is not a readable store ({}); moved it to '{}' and started afresh",
               path, reason, aside);
  }
  return nullptr;
}

PrefsDatabase::~PrefsDatabase() {
  // Covers a store destroyed while a hold is open, whose changes have not been tried yet. Outside
  // a hold, pending changes have already failed once and are only reported.
  if (db_ && holds_ > 0 && pendingCount() > 0) Flush();
  if (db_ && pendingCount() > 0) {
    LogWarning(kCategory, "settings store: {} changes to '{}' could not be saved", pendingCount(), path_);
  }
  CloseConnection();
}

void PrefsDatabase::CloseConnection() {
  // Statements go before their connection. All pointers end up null, so the destructor can repeat
  // this after `Open` has already done it.
  for (sqlite3_stmt** stmt : {&begin_, &commit_, &rollback_, &upsert_, &raise_, &erase_, &eraseAll_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

std::string PrefsDatabase::ErrorText() const {
  std::string text = db_ ? sqlite3_errmsg(db_) : "out of memory";
  // Adds the operating system's reason when there is one, as in "unable to open database file
  // (Permission denied)".
  const int systemError = db_ ? sqlite3_system_errno(db_) : 0;
  if (systemError != 0) text += Format(" ({})", std::strerror(systemError));
  return text;
}

PrefsDatabase::Verdict PrefsDatabase::Attach(PrefsValues& values, std::string& reason) {
  CachePagesOnDemand();
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    reason = ErrorText();
    return Verdict::Unusable;
  }
  sqlite3_extended_result_codes(db_, 1);
  // Another copy of the game may hold the file for a moment.
  sqlite3_busy_timeout(db_, 2000);
  {
    ScopedStatement check{Prepare(db_, "PRAGMA quick_check")};
    const int rc = check.stmt ? sqlite3_step(check.stmt) : sqlite3_errcode(db_);
    // SQLite reads the file lazily, so a file that is no database shows up here and not at the
    // open. A lock or I/O error gives Unusable, which keeps `Open` from moving a file that may be
    // healthy.
    if (rc != SQLITE_ROW) {
      reason = ErrorText();
      return IsCorruption(rc) ? Verdict::Corrupt : Verdict::Unusable;
    }
    std::string verdict = ColumnBytes(check.stmt, 0);
    if (verdict != "ok") {
      // One log line: the check lists its findings on several.
      std::replace(verdict.begin(), verdict.end(), '\n', ' ');
      reason = "integrity check: " + verdict.substr(0, 200);
      return Verdict::Corrupt;
    }
  }
  if (const Verdict schema = CheckSchema(reason); schema != Verdict::Ok) return schema;
  // Rollback journal with full syncs: each commit is on disk before it returns, and a
  // half-written transaction is rolled back at the next open.
  for (const char* pragma : {"PRAGMA journal_mode = DELETE", "PRAGMA synchronous = FULL"}) {
    ScopedStatement stmt{Prepare(db_, pragma)};
    if (stmt.stmt) Run(stmt.stmt);
  }
  if (const Verdict load = Load(values, reason); load != Verdict::Ok) return load;

  // IMMEDIATE takes the write lock at the start, so waiting for another process happens before any
  // change is made.
  begin_ = Prepare(db_, "BEGIN IMMEDIATE", SQLITE_PREPARE_PERSISTENT);
  commit_ = Prepare(db_, "COMMIT", SQLITE_PREPARE_PERSISTENT);
  rollback_ = Prepare(db_, "ROLLBACK", SQLITE_PREPARE_PERSISTENT);
  upsert_ = Prepare(db_,
                    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                    SQLITE_PREPARE_PERSISTENT);
  // The SET expressions all read the row as it was, so `type` is the stored one.
  raise_ = Prepare(db_,
                   "INSERT INTO prefs(key, type, value) VALUES(?1, 0, ?2) "
                   "ON CONFLICT(key) DO UPDATE SET type = 0, value = CASE "
                   "WHEN type = 0 AND typeof(value) = 'integer' AND value > excluded.value THEN value "
                   "ELSE excluded.value END",
                   SQLITE_PREPARE_PERSISTENT);
  erase_ = Prepare(db_, "DELETE FROM prefs WHERE key = ?1", SQLITE_PREPARE_PERSISTENT);
  eraseAll_ = Prepare(db_, "DELETE FROM prefs", SQLITE_PREPARE_PERSISTENT);
  if (!begin_ || !commit_ || !rollback_ || !upsert_ || !raise_ || !erase_ || !eraseAll_) {
    reason = ErrorText();
    return Verdict::Unusable;
  }
  if (sqlite3_db_readonly(db_, "main") == 1) {
    LogWarning(kCategory, "settings store: '{}' is read-only; changes are kept in memory for this run", path_);
    // Set before any write, so `savingFails` is true from the start and the first failing `Flush`
    // does not log again. The verdict is still Ok because the values can be read.
    failing_ = true;
  }
  return Verdict::Ok;
}

PrefsDatabase::Verdict PrefsDatabase::CheckSchema(std::string& reason) {
  std::vector<std::string> tables;
  {
    ScopedStatement list{Prepare(db_, "SELECT name FROM sqlite_master WHERE type = 'table'")};
    int rc = list.stmt ? sqlite3_step(list.stmt) : sqlite3_errcode(db_);
    for (; rc == SQLITE_ROW; rc = sqlite3_step(list.stmt)) {
      std::string name = ColumnBytes(list.stmt, 0);
      // Tables named sqlite_ belong to SQLite itself and do not count as content.
      if (name.rfind("sqlite_", 0) != 0) tables.push_back(std::move(name));
    }
    if (rc != SQLITE_DONE) {
      reason = ErrorText();
      return IsCorruption(rc) ? Verdict::Corrupt : Verdict::Unusable;
    }
  }
  if (tables.empty()) {
    // `value` has no declared type, so SQLite keeps each value in the form it was bound, which
    // `DecodeValue` checks.
    ScopedStatement create{
        Prepare(db_, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)")};
    if (!create.stmt || Run(create.stmt) != SQLITE_DONE) {
      reason = ErrorText();
      return Verdict::Unusable;
    }
    return Verdict::Ok;
  }
  if (std::find(tables.begin(), tables.end(), "prefs") == tables.end()) {
    reason = "it holds other tables";
    // Corrupt here means the file belongs to something else: `Open` moves it aside with its
    // content intact.
    return Verdict::Corrupt;
  }
  // Exactly our three columns, keyed by `key`: anything else was not written by this store.
  ScopedStatement info{Prepare(db_, "PRAGMA table_info(prefs)")};
  std::vector<std::string> columns;
  bool keyIsPrimary = false;
  while (info.stmt && sqlite3_step(info.stmt) == SQLITE_ROW) {
    columns.push_back(ColumnBytes(info.stmt, 1));
    // Column 5 is the column's place in the primary key, counted from 1, and 0 outside it.
    if (columns.back() == "key" && sqlite3_column_int(info.stmt, 5) == 1) keyIsPrimary = true;
  }
  if (columns != std::vector<std::string>{"key", "type", "value"} || !keyIsPrimary) {
    reason = "its table has other columns";
    return Verdict::Corrupt;
  }
  return Verdict::Ok;
}

PrefsDatabase::Verdict PrefsDatabase::Load(PrefsValues& values, std::string& reason) {
  ScopedStatement select{Prepare(db_, "SELECT key, type, value FROM prefs")};
  int rc = select.stmt ? sqlite3_step(select.stmt) : sqlite3_errcode(db_);
  int skipped = 0;
  for (; rc == SQLITE_ROW; rc = sqlite3_step(select.stmt)) {
    std::optional<PrefsValue> value = DecodeValue(select.stmt);
    if (!value) {
      ++skipped;
      continue;
    }
    values.insert_or_assign(ColumnBytes(select.stmt, 0), std::move(*value));
  }
  if (rc != SQLITE_DONE) {
    reason = ErrorText();
    return IsCorruption(rc) ? Verdict::Corrupt : Verdict::Unusable;
  }
  // Left in the file untouched: a newer version of the game may understand them.
  if (skipped > 0) LogWarning(kCategory, "settings store: skipped {} unreadable entries in '{}'", skipped, path_);
  return Verdict::Ok;
}

bool PrefsDatabase::WriteOne(const std::string& key, const Change& change) {
  const std::optional<PrefsValue>& value = change.value;
  if (!value) {
    BindText(erase_, 1, key);
    return Run(erase_) == SQLITE_DONE;
  }
  if (const int* i = std::get_if<int>(&*value); i && change.keepLarger) {
    // With 7 in the file, raising to 5 keeps 7 and raising to 9 stores 9; a stored string or float
    // is replaced either way.
    BindText(raise_, 1, key);
    sqlite3_bind_int64(raise_, 2, *i);
    return Run(raise_) == SQLITE_DONE;
  }
  BindText(upsert_, 1, key);
  sqlite3_bind_int(upsert_, 2, static_cast<int>(value->index()));
  if (const int* i = std::get_if<int>(&*value)) {
    sqlite3_bind_int64(upsert_, 3, *i);
  } else if (const float* f = std::get_if<float>(&*value)) {
    if (std::isnan(*f)) {
      BindText(upsert_, 3, "nan");
    } else {
      // Every float fits a double exactly, so the cast back in `DecodeValue` gives the same
      // number.
      sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
    }
  } else {
    BindText(upsert_, 3, std::get<std::string>(*value));
  }
  return Run(upsert_) == SQLITE_DONE;
}

bool PrefsDatabase::Flush() {
  bool ok = Run(begin_) == SQLITE_DONE;
  // The erase goes first because `EraseAll` emptied `pending_`: whatever is there now was set
  // afterwards and must survive.
  if (ok && eraseAllPending_) ok = Run(eraseAll_) == SQLITE_DONE;
  for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) ok = WriteOne(it->first, it->second);
  if (ok) ok = Run(commit_) == SQLITE_DONE;
  if (!ok) {
    // Read before the rollback, which would replace the connection's error.
    const std::string reason = ErrorText();
    // Autocommit is on when BEGIN failed or SQLite has already rolled back by itself; there is
    // then nothing to undo.
    if (!sqlite3_get_autocommit(db_)) Run(rollback_);
    if (!failing_) {
      LogWarning(kCategory, "settings store: cannot write '{}': {}; changes are kept in memory", path_, reason);
      failing_ = true;
    }
    return false;
  }
  pending_.clear();
  eraseAllPending_ = false;
  if (failing_) {
    LogInfo(kCategory, "settings store: '{}' is written again", path_);
    failing_ = false;
  }
  return true;
}

bool PrefsDatabase::Put(const std::string& key, const PrefsValue& value) {
  // One entry per key, the latest winning: setting 1 and then 2 within a hold writes only 2.
  pending_.insert_or_assign(key, Change{value});
  return holds_ > 0 || Flush();
}

bool PrefsDatabase::PutLarger(const std::string& key, int value) {
  // This replaces any pending change of the key without comparing the two; `PlayerPrefs::RaiseInt`
  // has compared with the value in memory beforehand.
  pending_.insert_or_assign(key, Change{value, true});
  return holds_ > 0 || Flush();
}

bool PrefsDatabase::Erase(const std::string& key) {
  pending_.insert_or_assign(key, Change{});
  return holds_ > 0 || Flush();
}

bool PrefsDatabase::EraseAll() {
  pending_.clear();
  eraseAllPending_ = true;
  return holds_ > 0 || Flush();
}

bool PrefsDatabase::Release() {
  // The order of the tests matters: a release without a hold stops before the decrement, so the
  // count stays at 0. After two holds the first release goes from 2 to 1 and writes nothing, the
  // second reaches 0 and flushes.
  if (holds_ == 0 || --holds_ > 0 || pendingCount() == 0) return true;
  return Flush();
}

}  // namespace engine
