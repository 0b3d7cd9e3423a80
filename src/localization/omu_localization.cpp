/*
 * Finds or builds the localization manager and answers lookups from its current language's table.
 * The static lookups pass through LoadIfNotInScene, which gets the manager from FindOrLoad and
 * selects the default language, or else English, when none is current. SelectLanguage makes each
 * change: it stores the name, refreshes texts and then sprites, and raises the event last. The
 * current language is an index into m_languages, so replacing that list means finding the index
 * again.
 */
#include "localization/omu_localization.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/platform/player_prefs.h"
#include "framework/core/debugger.h"
#include "framework/core/find_objects.h"
#include "framework/core/zarnith.h"
#include "localization/omu_localization_loader.h"

namespace omu {
namespace {

bool Contains(const std::vector<std::string>& keys, const std::string& key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Kept entries stay in their order, duplicates included; an empty key list keeps nothing.
template <class Entry>
std::vector<Entry> Registered(const std::vector<Entry>& entries, const std::vector<std::string>& keys) {
  std::vector<Entry> kept;
  for (const Entry& entry : entries) {
    if (Contains(keys, entry.Key())) kept.push_back(entry);
  }
  return kept;
}

}  // namespace

// Tries the remembered reference, then a search of the scene, then the resources. Only the last
// sets `loaded`, which tells LoadIfNotInScene that the manager is new and still needs its first
// language.
OmuLocalization* OmuLocalization::FindOrLoad(bool& loaded) {
  loaded = false;
  if (OmuLocalization* manager = InstanceReference.get()) return manager;
  engine::Engine* engine = engine::Engine::current();
  if (!engine) {
    zarnith::Debugger::LogError("OmuLocalization needs a running engine");
    return nullptr;
  }
  InstanceReference = zarnith::FindObjectOfType<OmuLocalization>(engine->scene());
  if (OmuLocalization* manager = InstanceReference.get()) return manager;

  auto ready = OmuLocalizationLoader::Load();
  if (!ready) {
    zarnith::Debugger::LogError("The ready-made OmuLocalization object \"{0}\" is missing from the resources !",
                                kManagerResource);
    return nullptr;
  }
  // The scene takes ownership of the loaded object; InstanceReference only refers to it and reads
  // null once it is destroyed.
  engine->scene().AddRoot(std::move(ready));
  InstanceReference = Instance();
  loaded = true;
  return InstanceReference.get();
}

bool OmuLocalization::LoadIfNotInScene() {
  bool loaded = false;
  OmuLocalization* manager = FindOrLoad(loaded);
  if (!manager) return false;
  if (loaded) {
    if (manager->m_languages.empty()) {
      zarnith::Debugger::LogError("OmuLocalization is not Setup ! ", manager->gameObject());
      return false;
    }
    const Language language = manager->DefaultLanguage();
    // If the settings name a language without a table, this fails and English is tried below; the
    // result is false only if English has no table either.
    if (manager->SelectLanguage(language)) return true;
    zarnith::Debugger::LogError("{0} language is not register in OmuLocalization !", manager->gameObject(),
                                LanguageName(language));
    // English is always there (the binary carries it): the player reads words, never keys.
    return manager->SelectLanguage(Language::English);
  }
  // A manager that already has a current language skips the settings read, so ordinary lookups do
  // no selection. After a failed ChangeLanguage the index is empty, and this is where the default
  // comes back.
  if (!manager->m_currentLanguage && !manager->SelectLanguage(manager->DefaultLanguage())) {
    manager->SelectLanguage(Language::English);
  }
  // True here means only that a manager exists: both selections may have failed, which is why the
  // lookups still check CurrentLocalizedLanguage for null.
  return true;
}

// Looks for a manager but never loads one, so polling this has no side effects. The flag stays set
// even if a later change fails.
bool OmuLocalization::IsInitialized() {
  if (const OmuLocalization* manager = InstanceReference.get()) return manager->m_isInitialized;
  engine::Engine* engine = engine::Engine::current();
  const OmuLocalization* manager = engine ? zarnith::FindObjectOfType<OmuLocalization>(engine->scene()) : nullptr;
  return manager && manager->m_isInitialized;
}

Language OmuLocalization::CurrentLanguage() {
  if (!LoadIfNotInScene()) return Language::English;
  const LocalizedLanguage* current = InstanceReference->CurrentLocalizedLanguage();
  return current ? current->Language() : Language::English;
}

std::optional<std::string> OmuLocalization::GetValueOf(std::string_view name) {
  if (!LoadIfNotInScene()) {
    zarnith::Debugger::LogError("Omu Localization is not initialized !");
    return std::nullopt;
  }
  const LocalizedLanguage* current = InstanceReference->CurrentLocalizedLanguage();
  return current ? current->GetString(name) : std::nullopt;
}

// An empty text counts as missing here, while GetValueOf returns it as it is. For example, "Score
// {0}" with the single value 12 gives "Score 12"; a text that also asks for {1} is logged and
// returned with its placeholders.
std::optional<std::string> OmuLocalization::FormatValueOf(std::string_view key, const std::vector<std::string>& data) {
  LoadIfNotInScene();
  std::optional<std::string> text = GetValueOf(key);
  if (!text || text->empty()) return std::nullopt;
  if (auto filled = FormatComposite(*text, data)) return filled;
  // A table text whose placeholders do not fit is a translation slip: the player still
  // reads the text, unfilled, and the log says which key to fix.
  zarnith::Debugger::LogError("The text of \"{0}\" does not fit its {1} argument(s): {2}",
                              InstanceReference ? InstanceReference->gameObject() : nullptr, key, data.size(), *text);
  return text;
}

engine::AudioClipPtr OmuLocalization::GetAudio(std::string_view name) {
  if (!LoadIfNotInScene()) {
    zarnith::Debugger::LogError("OmuLocalization is not initialized !");
    return nullptr;
  }
  const LocalizedLanguage* current = InstanceReference->CurrentLocalizedLanguage();
  return current ? current->GetAudio(name) : nullptr;
}

engine::SpritePtr OmuLocalization::GetSprite(std::string_view name) {
  if (!LoadIfNotInScene()) {
    zarnith::Debugger::LogError("OmuLocalization is not initialized !");
    return nullptr;
  }
  const LocalizedLanguage* current = InstanceReference->CurrentLocalizedLanguage();
  return current ? current->GetSprite(name) : nullptr;
}

bool OmuLocalization::ChangeLanguage(Language language) {
  bool loaded = false;
  // FindOrLoad is used instead of LoadIfNotInScene so that a new manager goes straight to the
  // requested language, without first selecting the default and refreshing everything twice.
  OmuLocalization* manager = FindOrLoad(loaded);
  return manager && manager->SelectLanguage(language);
}

bool OmuLocalization::SelectLanguage(Language language) {
  // Cleared before the search, so an unknown language leaves none current; the early return then
  // skips the stored setting, the refreshes and the event.
  m_currentLanguage.reset();
  for (std::size_t i = 0; i < m_languages.size(); ++i) {
    if (m_languages[i].Language() == language) {
      m_currentLanguage = i;
      break;
    }
  }
  if (!m_currentLanguage) return false;
  // The index and this flag must be set before the hooks run: refreshed components look up their
  // values through LoadIfNotInScene, which would start another selection if no language were
  // current.
  m_isInitialized = true;
  // This is a different key from the one DefaultLanguage reads, so selecting a language does not
  // alter the default.
  engine::PlayerPrefs::SetString(kApplicationLanguagePref, LanguageName(language));
  if (refreshLocalizedStrings) refreshLocalizedStrings();
  if (refreshLocalizedSprites) refreshLocalizedSprites();
  if (onLanguageChanged.HasSubscribers()) onLanguageChanged.Raise();
  return true;
}

void OmuLocalization::LoadNextLevel() {
  bool loaded = false;
  OmuLocalization* manager = FindOrLoad(loaded);
  if (!manager) return;
  const std::string& sceneName = manager->m_nextScene.SceneName();
  if (sceneName.empty()) {
    zarnith::Debugger::LogError("There is no specifed scene to load", manager->gameObject());
    return;
  }
  zarnith::Zarnith::LoadLevelAfterDelay(sceneName, static_cast<float>(manager->m_loadSceneDelay));
}

// The setting is read again on each call; LastDefaultLanguage returns the remembered result
// without reading it.
Language OmuLocalization::DefaultLanguage() {
  const std::string stored = engine::PlayerPrefs::GetString(kDefaultLanguagePref, "English");
  if (const auto language = ParseLanguage(stored)) {
    m_defaultLanguage = *language;
  } else {
    zarnith::Debugger::LogError("\"{0}\" is no language name; the default language is English", gameObject(), stored);
    m_defaultLanguage = Language::English;
  }
  return m_defaultLanguage;
}

void OmuLocalization::SetLocalizedLanguages(std::vector<LocalizedLanguage> languages) {
  // The language value is saved before the list is replaced, because the old index means nothing
  // in the new list: a language at index 1 before may be at index 0 now. No refresh or event
  // follows, so labels keep their contents until the next change.
  const std::optional<Language> current =
      m_currentLanguage ? std::optional(m_languages[*m_currentLanguage].Language()) : std::nullopt;
  m_languages = std::move(languages);
  m_currentLanguage.reset();
  if (!current) return;
  for (std::size_t i = 0; i < m_languages.size(); ++i) {
    if (m_languages[i].Language() == *current) {
      m_currentLanguage = i;
      return;
    }
  }
}

std::map<std::string, std::vector<std::string>> OmuLocalization::Keys() const {
  return {{"strings", m_stringKeys}, {"audios", m_audiosKeys}, {"sprites", m_spriteKeys}};
}

// Appending leaves the current index valid. Duplicates are not checked, and SelectLanguage takes
// the first match.
void OmuLocalization::AddLanguage(LocalizedLanguage language) { m_languages.push_back(std::move(language)); }

void OmuLocalization::ReplaceLocalizedLanguage(const LocalizedLanguage& language) {
  bool replaced = false;
  for (LocalizedLanguage& existing : m_languages) {
    if (existing.Language() != language.Language()) continue;
    // Only the texts are copied; the existing clips, sprites, name and code stay. The loop goes on
    // after a match so that duplicates of the language are updated too.
    existing.SetLocalizedStrings(language.LocalizedStrings());
    replaced = true;
  }
  if (!replaced) m_languages.push_back(language);
}

bool OmuLocalization::HasLanguage(Language language) const {
  return std::any_of(m_languages.begin(), m_languages.end(),
                     [language](const LocalizedLanguage& entry) { return entry.Language() == language; });
}

// The key lists have to be filled first: with no registered text keys, for instance, every
// language loses all its texts.
void OmuLocalization::Validate() {
  for (LocalizedLanguage& language : m_languages) {
    language.SetLocalizedStrings(Registered(language.LocalizedStrings(), m_stringKeys));
    language.SetLocalizedAudio(Registered(language.LocalizedAudio(), m_audiosKeys));
    language.SetLocalizedSprites(Registered(language.LocalizedSprites(), m_spriteKeys));
  }
}

// The pointer leads into m_languages, so it must not be kept across calls that add to or replace
// the list.
const LocalizedLanguage* OmuLocalization::CurrentLocalizedLanguage() const {
  return m_currentLanguage ? &m_languages[*m_currentLanguage] : nullptr;
}

}  // namespace omu
