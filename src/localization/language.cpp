/*
 * Converts languages to names and back through one name table indexed by the enum's number. The
 * table's order must therefore match the enum: inserting a name in only one of them shifts every
 * later language.
 */
#include "localization/language.h"

#include <cctype>

namespace omu {
namespace {

// Indexed by the value's number.
constexpr std::array<std::string_view, kLanguageCount> kNames = {
    "English",    "French",   "Spanish",   "Italian",    "German",     "Korean", "Chinese",   "Japanese", "Russian",
    "Portuguese", "Polish",   "Bengali",   "Bosnian",    "Catalan",    "Czech",  "Welsh",     "Danish",   "Finnish",
    "Hindi",      "Croatian", "Hungarian", "Indonesian", "Dutch",      "Slovak", "Albanian",  "Serbian",  "Swedish",
    "Swahili",    "Tamil",    "Thai",      "Turkish",    "Vietnamese", "Arabic", "ChineseTW",
};

// `std::tolower` takes an int and is undefined for negative values other than EOF, hence the casts
// to unsigned char.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

const std::array<Language, kLanguageCount>& AllLanguages() {
  // Filled once, on the first call; the numbers must run from 0 without gaps for the cast to yield
  // real values.
  static const std::array<Language, kLanguageCount> all = [] {
    std::array<Language, kLanguageCount> values{};
    for (int i = 0; i < kLanguageCount; ++i) values[static_cast<std::size_t>(i)] = static_cast<Language>(i);
    return values;
  }();
  return all;
}

std::string LanguageName(Language language) {
  const auto index = static_cast<std::int32_t>(language);
  // Checked before indexing, since a cast can produce any number: 34 or -1 gives the empty text.
  if (index < 0 || index >= kLanguageCount) return {};
  return std::string(kNames[static_cast<std::size_t>(index)]);
}

// With `ignoreCase`, "chinesetw" gives `ChineseTW` (33); without it the same text gives none.
std::optional<Language> ParseLanguage(std::string_view name, bool ignoreCase) {
  for (int i = 0; i < kLanguageCount; ++i) {
    const std::string_view candidate = kNames[static_cast<std::size_t>(i)];
    if (ignoreCase ? SameIgnoringCase(candidate, name) : candidate == name) return static_cast<Language>(i);
  }
  return std::nullopt;
}

}  // namespace omu
