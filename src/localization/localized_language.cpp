/*
 * Holds one language's texts, clips and sprites as lists of key and value entries, searched from
 * the front by two shared templates. The flag, display name and code are worked out on first
 * request and then kept. SetLanguage only prepares the flag's path, so no sprite is looked up
 * until Flag is called.
 */
#include "localization/localized_language.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "localization/language_extensions.h"

namespace omu {
namespace {

// The pointer leads into the vector, so it holds only until the vector changes; the getters copy
// the value out at once.
template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& entries, std::string_view key) {
  for (const Entry& entry : entries) {
    if (entry.Key() == key) return &entry;
  }
  return nullptr;
}

// With duplicate keys only the first entry is replaced, which is also the one FindEntry returns.
template <class Entry, class Value>
void SetEntry(std::vector<Entry>& entries, const std::string& key, Value value) {
  for (Entry& entry : entries) {
    if (entry.Key() == key) {
      entry.SetValue(std::move(value));
      return;
    }
  }
  entries.emplace_back(key, std::move(value));
}

}  // namespace

LocalizedLanguage::LocalizedLanguage() : LocalizedLanguage(std::vector<zarnith::StringKV>{}) {}

LocalizedLanguage::LocalizedLanguage(std::vector<zarnith::StringKV> localizedStrings)
    : m_localizedStrings(std::move(localizedStrings)) {}

void LocalizedLanguage::SetLanguage(omu::Language language) {
  std::string path = "Flags/" + omu::LanguageName(language) + "_FLAG";
  // The cast to unsigned char matters because std::tolower is undefined for negative values other
  // than EOF. For English, "Flags/English_FLAG" becomes "flags/english_flag".
  std::transform(path.begin(), path.end(), path.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  m_flagPath = std::move(path);
  // Dropping the kept sprite makes Flag look up the new path instead of returning the previous
  // language's flag.
  m_flag = nullptr;
  m_language = language;
}

const engine::SpritePtr& LocalizedLanguage::Flag() const {
  // Fetched on first use: only the language picker shows flags.
  if (!m_flag && !m_flagPath.empty()) m_flag = engine::SpriteLibrary::Find(m_flagPath);
  return m_flag;
}

const std::string& LocalizedLanguage::LanguageName() {
  if (m_languageName.empty()) m_languageName = omu::LanguageName(m_language);
  return m_languageName;
}

const std::string& LocalizedLanguage::LanguageCode() {
  // The optional tells a code that was never set from one set to an empty text; for the display
  // name, empty counts as unset.
  if (!m_languageCode) m_languageCode = LanguageExtensions::Code(m_language);
  return *m_languageCode;
}

std::optional<std::string> LocalizedLanguage::GetString(std::string_view key) const {
  if (const auto* entry = FindEntry(m_localizedStrings, key)) return entry->Value();
  return std::nullopt;
}

engine::AudioClipPtr LocalizedLanguage::GetAudio(std::string_view key) const {
  const auto* entry = FindEntry(m_localizedAudio, key);
  return entry ? entry->Value() : nullptr;
}

engine::SpritePtr LocalizedLanguage::GetSprite(std::string_view key) const {
  const auto* entry = FindEntry(m_localizedSprites, key);
  return entry ? entry->Value() : nullptr;
}

void LocalizedLanguage::SetString(const std::string& key, std::string value) {
  SetEntry(m_localizedStrings, key, std::move(value));
}

void LocalizedLanguage::SetAudio(const std::string& key, engine::AudioClipPtr value) {
  SetEntry(m_localizedAudio, key, std::move(value));
}

void LocalizedLanguage::SetSprite(const std::string& key, engine::SpritePtr value) {
  SetEntry(m_localizedSprites, key, std::move(value));
}

std::string LocalizedLanguage::ToString() const { return omu::LanguageName(m_language); }

// Counting from zero with four steps, progress reads 0.25, 0.5 and 0.75; the fourth call clears
// the flag and puts progress back to 0, so 1 is never left behind.
void LocalizedLanguage::UpdateTranslationProgress(int totalSteps) {
  ++translationStep;
  // A run of no steps is over at once rather than a division by zero.
  translationProgress = totalSteps > 0 ? static_cast<float>(translationStep) / static_cast<float>(totalSteps) : 0.f;
  if (translationStep >= totalSteps) {
    isBeingAutoTranslated = false;
    translationProgress = 0;
  }
}

}  // namespace omu
