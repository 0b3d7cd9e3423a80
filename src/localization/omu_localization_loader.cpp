/*
 * Turns a folder of per-language table files into the key lists and language entries that an
 * OmuLocalization receives. Fill drives the work: for each language it uses the table read ahead
 * or reads it on the spot, matches it against the keys of R3, and hands the results to the manager
 * at the end. The reading can happen on another thread through one mutex-guarded state:
 * ExpectReadAhead arms it, ReadAhead publishes the tables, and Fill waits for them and uses them
 * up. Arming must come first, since ReadAhead returns at once when nothing is expected.
 */
#include "localization/omu_localization_loader.h"

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/render/sprite.h"
#include "localization/built_in_english_table.h"
#include "localization/localization_table.h"
#include "localization/omu_localization.h"
#include "localization/r3.h"

namespace omu {
namespace {

constexpr std::string_view kLog = "localization";

std::vector<std::string> StringKeys() {
  std::vector<std::string> keys;
  for (const OmuString* key : R3::strings::All()) keys.push_back(key->key);
  return keys;
}

template <std::size_t N>
std::vector<std::string> Names(const std::array<const char*, N>& all) {
  return std::vector<std::string>(all.begin(), all.end());
}

bool Contains(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  // The separator depends on whether anything has been written yet, so {"BtnOk", "BtnPlay"} gives
  // "BtnOk, BtnPlay" with no leading comma.
  for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
  return out;
}

// Texts in key order; a key the table lacks takes the English text when there is one.
std::vector<zarnith::StringKV> Texts(const LocalizationTable& table, const LocalizationTable* english,
                                     const std::vector<std::string>& keys, const std::string& language) {
  std::vector<zarnith::StringKV> texts;
  std::vector<std::string> borrowed;
  std::vector<std::string> missing;
  for (const std::string& key : keys) {
    if (const std::string* text = table.FindString(key)) {
      texts.emplace_back(key, *text);
    } else if (const std::string* fallback = english ? english->FindString(key) : nullptr) {
      texts.emplace_back(key, *fallback);
      borrowed.push_back(key);
    } else {
      // The key gets no entry at all, not an empty one. While the English table itself is
      // processed `english` is null, so its gaps end up here.
      missing.push_back(key);
    }
  }
  std::vector<std::string> unknown;
  // The loop above walks the known keys only, so foreign ones never reach `texts`; this pass
  // merely collects their names for the warning.
  for (const auto& [key, text] : table.strings) {
    if (!Contains(keys, key)) unknown.push_back(key);
  }
  if (!borrowed.empty())
    engine::LogWarning(kLog, "{} lacks {}; the English text stands in", language, Joined(borrowed));
  if (!missing.empty()) engine::LogWarning(kLog, "{} has no text for {}", language, Joined(missing));
  if (!unknown.empty()) engine::LogWarning(kLog, "{} has unknown keys, dropped: {}", language, Joined(unknown));
  return texts;
}

// Walks the table's entries instead of the known keys, so the result follows the table's order and
// a key without an entry passes unreported. `find` must return something that tests false when the
// name is unknown.
template <class Entry, class Find>
std::vector<Entry> Resources(const LocalizationTable::Entries& entries, const std::vector<std::string>& keys,
                             const std::string& language, std::string_view kind, Find find) {
  std::vector<Entry> found;
  for (const auto& [key, name] : entries) {
    if (!Contains(keys, key)) {
      engine::LogWarning(kLog, "{} has an unknown {} key \"{}\", dropped", language, kind, key);
      continue;
    }
    auto value = find(name);
    if (!value) {
      engine::LogWarning(kLog, "{}: the {} \"{}\" of \"{}\" does not exist", language, kind, name, key);
      continue;
    }
    found.emplace_back(key, std::move(value));
  }
  return found;
}

// The English table the binary carries, read as a shipped one would be.
std::optional<LocalizationTable> BuiltInEnglish() {
  return LocalizationTable::Parse(BuiltInEnglishTable(), "the built-in English table");
}

// One language's file: whether it is there, and its table when it reads and parses.
struct TableFile {
  bool exists = false;
  std::optional<LocalizationTable> table;
};

TableFile ReadTable(const std::string& path, bool folderThere) {
  std::error_code error;
  TableFile file;
  // The error_code overload returns false on failure instead of throwing. `exists` set with
  // `table` empty is how Fill tells a file that does not load from one that is absent.
  file.exists = folderThere && std::filesystem::exists(path, error);
  if (file.exists) file.table = LocalizationTable::Read(path);
  return file;
}

// The tables read while the window opens, for the one `Fill` of that folder.
struct ReadAheadState {
  std::mutex mutex;
  std::condition_variable done;
  std::string folder;
  // Set from ExpectReadAhead until a Fill of that folder takes the tables.
  bool expected = false;
  bool finished = false;
  std::map<Language, TableFile> files;
};

ReadAheadState& Ahead() {
  // Initialisation of a local static is thread-safe, so it does not matter which thread calls
  // first.
  static ReadAheadState state;
  return state;
}

// What was read ahead for `folder`, waited for; empty when nothing was.
std::map<Language, TableFile> TakeReadAhead(const std::string& folder) {
  ReadAheadState& ahead = Ahead();
  std::unique_lock lock(ahead.mutex);
  // A Fill of another folder leaves the expectation standing and reads its own files.
  if (!ahead.expected || ahead.folder != folder) return {};
  // Waiting releases the mutex so that ReadAhead can publish, and the predicate covers both an
  // early finish and a spurious wake-up. Once a folder is expected, ReadAhead has to run, or this
  // never returns.
  ahead.done.wait(lock, [&] { return ahead.finished; });
  ahead.expected = false;
  return std::move(ahead.files);
}

}  // namespace

void OmuLocalizationLoader::ExpectReadAhead(const std::string& folder) {
  ReadAheadState& ahead = Ahead();
  const std::lock_guard lock(ahead.mutex);
  ahead.folder = folder;
  ahead.expected = true;
  // Results of an earlier round must not pass for this one's.
  ahead.finished = false;
  ahead.files.clear();
}

void OmuLocalizationLoader::ReadAhead() {
  ReadAheadState& ahead = Ahead();
  std::string folder;
  {
    // Only the folder name is copied under the lock; the slow reading below runs without it.
    const std::lock_guard lock(ahead.mutex);
    if (!ahead.expected || ahead.finished) return;
    folder = ahead.folder;
  }
  std::error_code error;
  const bool folderThere = std::filesystem::is_directory(folder, error);
  std::map<Language, TableFile> files;
  for (const Language language : AllLanguages()) files[language] = ReadTable(TablePath(folder, language), folderThere);
  const std::lock_guard lock(ahead.mutex);
  // `files` is in place before `finished` turns true, both under the mutex, so a waiter never sees
  // a partial map.
  ahead.files = std::move(files);
  ahead.finished = true;
  ahead.done.notify_all();
}

std::string OmuLocalizationLoader::DefaultFolder() {
  return engine::Application::assetPath() + "/" + OmuLocalization::kManagerResource;
}

std::string OmuLocalizationLoader::TablePath(const std::string& folder, Language language) {
  return folder + "/" + LanguageName(language) + "/strings.xml";
}

std::unique_ptr<engine::GameObject> OmuLocalizationLoader::Load() { return Load(DefaultFolder()); }

std::unique_ptr<engine::GameObject> OmuLocalizationLoader::Load(const std::string& folder) {
  auto object = std::make_unique<engine::GameObject>("OmuLocalization");
  Fill(*object->AddComponent<OmuLocalization>(), folder);
  return object;
}

void OmuLocalizationLoader::Fill(OmuLocalization& manager, const std::string& folder) {
  std::error_code error;
  // Without the shipped tables the game still speaks: English comes from the binary.
  const bool folderThere = std::filesystem::is_directory(folder, error);
  if (!folderThere) {
    engine::LogError(kLog, "the localization folder {} does not exist; the built-in English texts stand in", folder);
  }
  const std::vector<std::string> stringKeys = StringKeys();
  const std::vector<std::string> audioKeys = Names(R3::audios::All());
  const std::vector<std::string> spriteKeys = Names(R3::sprites::All());

  // English comes first in the enumeration, so its table is there to stand in for the others.
  std::optional<LocalizationTable> english;
  std::vector<LocalizedLanguage> languages;
  std::vector<std::string> offered;
  std::vector<std::string> absent;
  std::map<Language, TableFile> readAhead = TakeReadAhead(folder);
  for (const Language language : AllLanguages()) {
    const std::string name = LanguageName(language);
    const std::string path = TablePath(folder, language);
    const auto ahead = readAhead.find(language);
    // ReadAhead stores an entry for every language, absent files included, so after it has run no
    // file is looked up twice.
    TableFile file = ahead != readAhead.end() ? std::move(ahead->second) : ReadTable(path, folderThere);
    const bool exists = file.exists;
    std::optional<LocalizationTable> table = std::move(file.table);
    if (!table && language == Language::English) {
      // A missing folder has already been logged above, so only a folder that exists without a
      // usable English file is reported here.
      if (folderThere) engine::LogError(kLog, "{} cannot be read; the built-in English texts stand in", path);
      table = BuiltInEnglish();
    }
    if (!table) {
      if (exists) engine::LogError(kLog, "{} is left out: its table does not load", name);
      if (!exists && folderThere) absent.push_back(name);
      continue;
    }
    if (!table->language.empty() && table->language != name) {
      engine::LogWarning(kLog, "{} says it is \"{}\"; it is read as {}", path, table->language, name);
    }
    LocalizedLanguage entry(Texts(*table, english ? &*english : nullptr, stringKeys, name));
    entry.SetLanguage(language);
    entry.SetLocalizedAudio(
        Resources<zarnith::AudioClipKV>(table->audios, audioKeys, name, "clip",
                                        [](const std::string& n) { return engine::AudioClipLibrary::Find(n); }));
    entry.SetLocalizedSprites(
        Resources<zarnith::SpriteKV>(table->sprites, spriteKeys, name, "sprite",
                                     [](const std::string& n) { return engine::SpriteLibrary::Find(n); }));
    languages.push_back(std::move(entry));
    offered.push_back(name);
    // Moved only now, as Texts and Resources still needed the table. Later languages borrow from
    // it.
    if (language == Language::English) english = std::move(table);
  }
  engine::LogInfo(kLog, "languages offered: {}", Joined(offered));
  if (!absent.empty()) engine::LogDebug(kLog, "no table for {}", Joined(absent));

  manager.SetStringKeys(stringKeys);
  manager.SetAudioKeys(audioKeys);
  manager.SetSpriteKeys(spriteKeys);
  manager.SetLocalizedLanguages(std::move(languages));
}

}  // namespace omu
