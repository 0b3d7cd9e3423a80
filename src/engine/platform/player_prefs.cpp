#include "engine/platform/player_prefs.h"

#include <bit>
#include <charconv>
#include <memory>

#include "engine/platform/application.h"
#include "engine/platform/prefs_database.h"

namespace engine {
namespace {

// Reads come from `values`, which mirrors the file; every change goes to both.
struct Store {
  PrefsValues values;
  std::unique_ptr<PrefsDatabase> database;
};

Store& TheStore() {
  static Store store;
  return store;
}

// Floats compare by their bits, so writing -0 over 0 (or a NaN) is not mistaken for no change.
bool SameValue(const PrefsValue& a, const PrefsValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

void Set(const std::string& key, PrefsValue value) {
  Store& store = TheStore();
  const auto it = store.values.find(key);
  if (it != store.values.end() && SameValue(it->second, value)) return;
  store.values.insert_or_assign(key, value);
  if (store.database) store.database->Put(key, value);
}

template <class T>
const T* Get(const std::string& key) {
  const Store& store = TheStore();
  const auto it = store.values.find(key);
  return it == store.values.end() ? nullptr : std::get_if<T>(&it->second);
}

std::string FloatText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

bool PlayerPrefs::Open(const std::string& path) {
  Store& store = TheStore();
  store.database.reset();
  store.values.clear();
  store.database = PrefsDatabase::Open(path, store.values);
  return store.database != nullptr;
}

void PlayerPrefs::UseMemory() {
  Store& store = TheStore();
  store.database.reset();
  store.values.clear();
}

void PlayerPrefs::Close() { UseMemory(); }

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

void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void PlayerPrefs::RaiseInt(const std::string& key, int value) {
  Store& store = TheStore();
  if (const int* held = Get<int>(key); held && *held >= value) return;
  store.values.insert_or_assign(key, value);
  if (store.database) store.database->PutLarger(key, value);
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

bool PlayerPrefs::HasKey(const std::string& key) { return TheStore().values.contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
  Store& store = TheStore();
  if (store.values.erase(key) > 0 && store.database) store.database->Erase(key);
}

void PlayerPrefs::DeleteAll() {
  Store& store = TheStore();
  store.values.clear();
  // Also clears rows this version could not read.
  if (store.database) store.database->EraseAll();
}

std::vector<PlayerPrefs::Entry> PlayerPrefs::All() {
  std::vector<Entry> entries;
  for (const auto& [key, value] : TheStore().values) {
    if (const int* i = std::get_if<int>(&value)) {
      entries.push_back({key, Type::Int, std::to_string(*i)});
    } else if (const float* f = std::get_if<float>(&value)) {
      entries.push_back({key, Type::Float, FloatText(*f)});
    } else {
      entries.push_back({key, Type::String, std::get<std::string>(value)});
    }
  }
  return entries;
}

}  // namespace engine
