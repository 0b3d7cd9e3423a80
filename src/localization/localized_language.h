#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "framework/core/audio_clip_kv.h"
#include "framework/core/sprite_kv.h"
#include "framework/core/string_kv.h"
#include "localization/language.h"

namespace omu {

/// One supported language's table: its texts, clips and sprites by key, its flag, and the
/// names it is shown by. Lookups compare keys exactly and take the first entry of a key.
class LocalizedLanguage {
 public:
  /// No texts, clips or sprites; English, without a flag.
  LocalizedLanguage();
  /// These texts; no clips or sprites.
  explicit LocalizedLanguage(std::vector<zarnith::StringKV> localizedStrings);

  [[nodiscard]] omu::Language Language() const { return m_language; }
  /// Sets the language; its flag, the sprite "flags/<name>_flag" in lower case, is fetched
  /// the first time `Flag()` is asked for.
  void SetLanguage(omu::Language language);

  /// The display name; the language's value name until one is set.
  [[nodiscard]] const std::string& LanguageName();
  void SetLanguageName(std::string name) { m_languageName = std::move(name); }
  /// The language code; the locale's code until one is set.
  [[nodiscard]] const std::string& LanguageCode();
  void SetLanguageCode(std::string code) { m_languageCode = std::move(code); }
  [[nodiscard]] const engine::SpritePtr& Flag() const;

  [[nodiscard]] const std::vector<zarnith::StringKV>& LocalizedStrings() const { return m_localizedStrings; }
  void SetLocalizedStrings(std::vector<zarnith::StringKV> list) { m_localizedStrings = std::move(list); }
  [[nodiscard]] const std::vector<zarnith::AudioClipKV>& LocalizedAudio() const { return m_localizedAudio; }
  void SetLocalizedAudio(std::vector<zarnith::AudioClipKV> list) { m_localizedAudio = std::move(list); }
  [[nodiscard]] const std::vector<zarnith::SpriteKV>& LocalizedSprites() const { return m_localizedSprites; }
  void SetLocalizedSprites(std::vector<zarnith::SpriteKV> list) { m_localizedSprites = std::move(list); }

  /// The text of the first entry with this key; none when there is no such entry. An entry
  /// with an empty text gives the empty text.
  [[nodiscard]] std::optional<std::string> GetString(std::string_view key) const;
  /// The clip of the first entry with this key; null when there is none.
  [[nodiscard]] engine::AudioClipPtr GetAudio(std::string_view key) const;
  /// The sprite of the first entry with this key; null when there is none.
  [[nodiscard]] engine::SpritePtr GetSprite(std::string_view key) const;

  /// Replaces the value of the entry with this key, or appends a new entry.
  void SetString(const std::string& key, std::string value);
  void SetAudio(const std::string& key, engine::AudioClipPtr value);
  void SetSprite(const std::string& key, engine::SpritePtr value);

  /// The language's value name.
  [[nodiscard]] std::string ToString() const;

  /// One step of the authoring tool's automatic translation of `totalSteps` steps; the last
  /// one ends it. The game never translates.
  void UpdateTranslationProgress(int totalSteps);
  [[nodiscard]] std::int32_t TranslationStep() const { return translationStep; }
  [[nodiscard]] float TranslationProgress() const { return translationProgress; }
  [[nodiscard]] bool IsBeingAutoTranslated() const { return isBeingAutoTranslated; }
  void SetBeingAutoTranslated(bool value) { isBeingAutoTranslated = value; }

 private:
  omu::Language m_language = omu::Language::English;
  mutable engine::SpritePtr m_flag;
  std::string m_flagPath;
  std::vector<zarnith::StringKV> m_localizedStrings;
  std::vector<zarnith::AudioClipKV> m_localizedAudio;
  std::vector<zarnith::SpriteKV> m_localizedSprites;
  std::string m_languageName;
  std::optional<std::string> m_languageCode;
  std::int32_t translationStep = 0;
  float translationProgress = 0;
  bool isBeingAutoTranslated = false;
};

}  // namespace omu
