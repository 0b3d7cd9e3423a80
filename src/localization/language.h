#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace omu {

/// Every interface language the game can speak. The value names double as text: they are
/// stored in the settings store and matched against locale names, table folders and the
/// language picker's button names, so they must never be renamed.
enum class Language : std::int32_t {
  English = 0,
  French = 1,
  Spanish = 2,
  Italian = 3,
  German = 4,
  Korean = 5,
  Chinese = 6,
  Japanese = 7,
  Russian = 8,
  Portuguese = 9,
  Polish = 10,
  Bengali = 11,
  Bosnian = 12,
  Catalan = 13,
  Czech = 14,
  Welsh = 15,
  Danish = 16,
  Finnish = 17,
  Hindi = 18,
  Croatian = 19,
  Hungarian = 20,
  Indonesian = 21,
  Dutch = 22,
  Slovak = 23,
  Albanian = 24,
  Serbian = 25,
  Swedish = 26,
  Swahili = 27,
  Tamil = 28,
  Thai = 29,
  Turkish = 30,
  Vietnamese = 31,
  Arabic = 32,
  ChineseTW = 33,
};

/// How many values `Language` has.
inline constexpr int kLanguageCount = 34;

/// Every `Language` value in numeric order (English first, ChineseTW last).
[[nodiscard]] const std::array<Language, kLanguageCount>& AllLanguages();

/// The value's name ("English", "ChineseTW"); the empty text for a number that names no value.
[[nodiscard]] std::string LanguageName(Language language);

/// The value whose name is `name`, compared exactly or ignoring ASCII letter case; none when
/// no value has that name. Numbers are not accepted: a stored language is always a name.
[[nodiscard]] std::optional<Language> ParseLanguage(std::string_view name, bool ignoreCase = false);

}  // namespace omu
