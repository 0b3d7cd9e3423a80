#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "framework/core/event.h"
#include "framework/core/scene.h"
#include "framework/core/singleton.h"
#include "localization/composite_format.h"
#include "localization/language.h"
#include "localization/localized_language.h"

namespace omu {

/// The localization manager: owns every language's table, knows the current language and
/// answers lookups by key. One lives in the scene, found there or built from the shipped
/// tables at the first lookup (`OmuLocalizationLoader`). It has no current language until the
/// first successful `ChangeLanguage`; lookups before that switch to the default language.
/// Main thread only.
class OmuLocalization : public zarnith::Singleton<OmuLocalization> {
 public:
  /// Settings key written with the current language's name at every change.
  static constexpr const char* kApplicationLanguagePref = "___APPLICATION_LANGUAGE___";
  /// Settings key read for the default language ("English" when absent).
  static constexpr const char* kDefaultLanguagePref = "___DEFAULT_LANGUAGE_PREF___";
  /// The resource that holds the ready-made manager: the folder of table files under the
  /// asset folder.
  static constexpr const char* kManagerResource = "localization";

  /// The manager found in or loaded into the scene; reads null once it is destroyed.
  static inline engine::Ref<OmuLocalization> InstanceReference;
  /// Raised after every successful language change.
  static inline zarnith::Event onLanguageChanged;
  /// Refresh of every localized text and of every localized sprite on screen, set by those
  /// components; a change runs texts first, then sprites.
  static inline std::function<void()> refreshLocalizedStrings;
  static inline std::function<void()> refreshLocalizedSprites;

  /// Makes sure a manager exists and has a current language. False, logged, when no manager
  /// can be had or a freshly loaded one cannot take its default language.
  static bool LoadIfNotInScene();
  /// Whether the manager has had a successful language change; false without a manager.
  [[nodiscard]] static bool IsInitialized();
  /// The current language; English when there is none.
  [[nodiscard]] static Language CurrentLanguage();
  /// The current language's text for the key; none when the key is missing or there is no
  /// manager (then logged).
  [[nodiscard]] static std::optional<std::string> GetValueOf(std::string_view name);
  /// The text for the key with its placeholders ("{0}", "{1}"...) filled by `data` in order;
  /// none when the text is missing or empty. A text whose placeholders do not fit the
  /// arguments is logged and given unfilled.
  template <class... Args>
  [[nodiscard]] static std::optional<std::string> GetFormatedValueOf(std::string_view key, const Args&... data) {
    return FormatValueOf(key, FormatArguments(data...));
  }
  /// The same with the arguments already as texts.
  [[nodiscard]] static std::optional<std::string> GetFormatedValueOf(std::string_view key,
                                                                     const std::vector<std::string>& data) {
    return FormatValueOf(key, data);
  }
  /// The current language's clip for the key; null when missing or without a manager.
  [[nodiscard]] static engine::AudioClipPtr GetAudio(std::string_view name);
  /// The current language's sprite for the key; null when missing or without a manager.
  [[nodiscard]] static engine::SpritePtr GetSprite(std::string_view name);
  /// Makes `language` the current language, refreshes what is on screen and raises
  /// `onLanguageChanged`. False, with no current language left, when the manager has no table
  /// for it; the next lookup then falls back to the default language.
  static bool ChangeLanguage(Language language);
  /// Loads the next scene after `m_loadSceneDelay` seconds of real time; logged and nothing
  /// else when no next scene is set.
  static void LoadNextLevel();

  /// Reads the default language from the settings store, remembers and returns it. A stored
  /// name that is no language is logged and gives English.
  Language DefaultLanguage();

  [[nodiscard]] const std::vector<LocalizedLanguage>& LocalizedLanguages() const { return m_languages; }
  /// Replaces the languages; the current one stays current if the new list has it.
  void SetLocalizedLanguages(std::vector<LocalizedLanguage> languages);
  [[nodiscard]] const std::vector<std::string>& StringKeys() const { return m_stringKeys; }
  void SetStringKeys(std::vector<std::string> keys) { m_stringKeys = std::move(keys); }
  [[nodiscard]] const std::vector<std::string>& AudioKeys() const { return m_audiosKeys; }
  void SetAudioKeys(std::vector<std::string> keys) { m_audiosKeys = std::move(keys); }
  [[nodiscard]] const std::vector<std::string>& SpriteKeys() const { return m_spriteKeys; }
  void SetSpriteKeys(std::vector<std::string> keys) { m_spriteKeys = std::move(keys); }

  [[nodiscard]] int LanguageCount() const { return static_cast<int>(m_languages.size()); }
  [[nodiscard]] int GetStringMaxRange() const { return static_cast<int>(m_stringKeys.size()); }
  [[nodiscard]] int GetAudioMaxRange() const { return static_cast<int>(m_audiosKeys.size()); }
  [[nodiscard]] int GetSpriteMaxRange() const { return static_cast<int>(m_spriteKeys.size()); }
  /// "strings", "audios" and "sprites" to copies of the registered keys of each kind.
  [[nodiscard]] std::map<std::string, std::vector<std::string>> Keys() const;

  void AddLanguage(LocalizedLanguage language);
  /// Gives the record's texts to every language of the same value; appends the record when
  /// there is none.
  void ReplaceLocalizedLanguage(const LocalizedLanguage& language);
  [[nodiscard]] bool HasLanguage(Language language) const;
  /// Drops, in every language, the texts, clips and sprites whose keys are not registered.
  void Validate();

  /// The current language's table; null when there is none.
  [[nodiscard]] const LocalizedLanguage* CurrentLocalizedLanguage() const;
  [[nodiscard]] Language LastDefaultLanguage() const { return m_defaultLanguage; }

  /// The scene `LoadNextLevel` loads, and after how many seconds.
  zarnith::Scene m_nextScene;
  std::int32_t m_loadSceneDelay = 3;

 private:
  // The manager in the scene, or the ready-made one copied into it; `loaded` tells which.
  static OmuLocalization* FindOrLoad(bool& loaded);
  static std::optional<std::string> FormatValueOf(std::string_view key, const std::vector<std::string>& data);
  // The change itself, on this manager.
  bool SelectLanguage(Language language);

  std::optional<std::size_t> m_currentLanguage;
  Language m_defaultLanguage = Language::English;
  bool m_isInitialized = false;
  std::vector<LocalizedLanguage> m_languages;
  std::vector<std::string> m_stringKeys;
  std::vector<std::string> m_audiosKeys;
  std::vector<std::string> m_spriteKeys;
};

}  // namespace omu
