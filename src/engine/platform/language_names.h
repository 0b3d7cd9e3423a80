#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The English language name ("French", "ChineseSimplified", "Unknown"...) of a POSIX locale
/// such as "fr_FR.UTF-8", "pt-BR", "sr@latin" or "zh_TW.Big5".
/// Serbian is one language in either script. Chinese is Traditional for
/// Taiwan, Hong Kong, Macau and the Hant script, Simplified otherwise.
[[nodiscard]] std::string LanguageNameOfLocale(std::string_view locale);

}  // namespace engine
