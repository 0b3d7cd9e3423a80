#include "engine/platform/player_prefs.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs_database.h"

namespace engine {
namespace {

// A change made while the file could not be opened: a deletion when `value` is empty.
struct HeldChange {
  std::optional<PrefsValue> value;
  bool keepLarger = false;
};

// Reads come from `values`, which mirrors the file; every change goes to both.
struct Store {
  PrefsValues values;
  std::unique_ptr<PrefsDatabase> database;
  // The file asked for when it could not be opened, with what changed since.
  std::string unopenedPath;
  std::map<std::string, HeldChange, std::less<>> held;
  bool heldEraseAll = false;
  std::function<void()> savingFailsListener;
  bool toldFailing = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

// Floats compare by their bits, so writing -0 over 0 (or a NaN) is not mistaken for no change.
bool SameValue(const PrefsValue& a, const PrefsValue& b) {
  // Equal indexes also guarantee that `b` holds a float when `a` does, so the std::get below
  // cannot throw.
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) {
    // 0 and -0 are equal to ==, but their bits are 0x00000000 and 0x80000000.
    return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

// Tells the listener once each time changes stop reaching the file.
void NoteSaving() {
  Store& store = TheStore();
  const bool failing = PlayerPrefs::savingFails();
  if (failing && !store.toldFailing && store.savingFailsListener) store.savingFailsListener();
  store.toldFailing = failing;
}

// Sends a change to the file, or keeps it for when the file opens.
void Write(const std::string& key, const HeldChange& change) {
  Store& store = TheStore();
  if (store.database) {
    if (!change.value) {
      store.database->Erase(key);
    } else if (change.keepLarger) {
      store.database->PutLarger(key, std::get<int>(*change.value));
    } else {
      store.database->Put(key, *change.value);
    }
  } else if (!store.unopenedPath.empty()) {
    store.held.insert_or_assign(key, change);
  }
  NoteSaving();
}

void Set(const std::string& key, PrefsValue value) {
  Store& store = TheStore();
  const auto it = store.values.find(key);
  if (it != store.values.end() && SameValue(it->second, value)) return;
  store.values.insert_or_assign(key, value);
  Write(key, {std::move(value)});
}

// Opens the file asked for earlier and writes this run's changes over what it holds.
void Reopen() {
  Store& store = TheStore();
  PrefsValues fromFile;
  store.database = PrefsDatabase::Open(store.unopenedPath, fromFile, true);
  if (!store.database) return;
  LogInfo("engine", "settings store: '{}' opened; the changes of this run are written", store.unopenedPath);
  store.unopenedPath.clear();
  store.database->Hold();
  if (store.heldEraseAll) {
    fromFile.clear();
    store.database->EraseAll();
  }
  for (const auto& [key, change] : store.held) {
    const auto there = fromFile.find(key);
    if (!change.value) {
      if (there != fromFile.end()) fromFile.erase(there);
    } else if (const int* held = std::get_if<int>(&*change.value);
               held && change.keepLarger && there != fromFile.end() && std::holds_alternative<int>(there->second)) {
      there->second = std::max(*held, std::get<int>(there->second));
    } else {
      fromFile.insert_or_assign(key, *change.value);
    }
  }
  store.values = std::move(fromFile);
  auto held = std::move(store.held);
  store.held.clear();
  store.heldEraseAll = false;
  for (const auto& [key, change] : held) Write(key, change);
  store.database->Release();
}

// Null for a missing key and also for a value of another type: after SetInt("a", 3), GetFloat("a",
// 1) returns 1. Nothing is converted. The pointer leads into the map, so it must be used before
// the entry changes.
template <class T>
const T* Get(const std::string& key) {
  const Store& store = TheStore();
  const auto it = store.values.find(key);
  return it == store.values.end() ? nullptr : std::get_if<T>(&it->second);
}

// to_chars writes the shortest text that reads back as the same float, such as "0.1" for 0.1f. It
// adds no terminating zero, so the end comes from `result.ptr`.
std::string FloatText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

bool PlayerPrefs::Open(const std::string& path) {
  UseMemory();
  Store& store = TheStore();
  store.database = PrefsDatabase::Open(path, store.values);
  if (!store.database) store.unopenedPath = path;
  NoteSaving();
  return store.database != nullptr;
}

void PlayerPrefs::UseMemory() {
  Store& store = TheStore();
  store.database.reset();
  store.values.clear();
  store.unopenedPath.clear();
  store.held.clear();
  store.heldEraseAll = false;
  store.toldFailing = false;
}

void PlayerPrefs::Save() {
  Store& store = TheStore();
  if (store.database) {
    store.database->Retry();
  } else if (!store.unopenedPath.empty()) {
    Reopen();
  }
  NoteSaving();
}

bool PlayerPrefs::savingFails() {
  const Store& store = TheStore();
  return store.database ? store.database->failing() : !store.unopenedPath.empty();
}

void PlayerPrefs::SetSavingFailsListener(std::function<void()> listener) {
  TheStore().savingFailsListener = std::move(listener);
}

void PlayerPrefs::Close() { UseMemory(); }

// The pointer is borrowed, not owned. In memory mode it is null and the batch does nothing.
PlayerPrefs::Batch::Batch() : database_(TheStore().database.get()) {
  if (database_) database_->Hold();
}

PlayerPrefs::Batch::~Batch() {
  // The store may have been closed or replaced meanwhile: a closed one wrote what it held.
  if (database_ && TheStore().database.get() == database_) database_->Release();
}

std::string PlayerPrefs::DefaultPath() { return Application::persistentDataPath() + "/playerprefs.db"; }

std::string PlayerPrefs::path() {
  const Store& store = TheStore();
  return store.database ? store.database->path() : std::string();
}

int PlayerPrefs::unsavedChanges() {
  const Store& store = TheStore();
  return store.database ? static_cast<int>(store.database->pendingCount()) : 0;
}

// The argument's type picks the stored type in these three, so SetInt on a key that held a float
// replaces both value and type.
void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void PlayerPrefs::RaiseInt(const std::string& key, int value) {
  Store& store = TheStore();
  if (const int* held = Get<int>(key); held && *held >= value) return;
  store.values.insert_or_assign(key, value);
  Write(key, {value, true});
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  const int* value = Get<int>(key);
  return value ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  const float* value = Get<float>(key);
  return value ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  const std::string* value = Get<std::string>(key);
  return value ? *value : defaultValue;
}

// True whatever the type, so a typed getter may still return its default for this key.
bool PlayerPrefs::HasKey(const std::string& key) { return TheStore().values.contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
  Store& store = TheStore();
  // A key this run never read may be in a file not opened yet.
  if (store.values.erase(key) > 0 || !store.unopenedPath.empty()) Write(key, {});
}

void PlayerPrefs::DeleteAll() {
  Store& store = TheStore();
  store.values.clear();
  // Also clears rows this version could not read.
  if (store.database) store.database->EraseAll();
  if (!store.unopenedPath.empty()) {
    store.held.clear();
    store.heldEraseAll = true;
  }
  NoteSaving();
}

std::vector<PlayerPrefs::Entry> PlayerPrefs::All() {
  std::vector<Entry> entries;
  for (const auto& [key, value] : TheStore().values) {
    if (const int* i = std::get_if<int>(&value)) {
      entries.push_back({key, Type::Int, std::to_string(*i)});
    } else if (const float* f = std::get_if<float>(&value)) {
      entries.push_back({key, Type::Float, FloatText(*f)});
    } else {
      // std::get throws if the value is not a string, so a further value type would need its own
      // branch before this one.
      entries.push_back({key, Type::String, std::get<std::string>(value)});
    }
  }
  return entries;
}

}  // namespace engine
