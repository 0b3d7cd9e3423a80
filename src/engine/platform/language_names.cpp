/*
 * Turns a locale string into an English language name. The locale is cut at its charset or
 * modifier, split into lower-case parts, and its first part is looked up in a fixed table. Chinese
 * is handled before the table because its name depends on the later parts as well.
 */
#include "engine/platform/language_names.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace engine {
namespace {

// ISO 639 codes as glibc names them, with the older codes some systems still use.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"eu", "Basque"},    {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},    {"nl", "Dutch"},      {"en", "English"},
    {"et", "Estonian"},   {"fo", "Faroese"},    {"fi", "Finnish"},   {"fr", "French"},     {"de", "German"},
    {"el", "Greek"},      {"he", "Hebrew"},     {"iw", "Hebrew"},    {"hu", "Hungarian"},  {"is", "Icelandic"},
    {"id", "Indonesian"}, {"in", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},
    {"lv", "Latvian"},    {"lt", "Lithuanian"}, {"no", "Norwegian"}, {"nb", "Norwegian"},  {"nn", "Norwegian"},
    {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sr", "Serbian"},
    {"hr", "Croatian"},   {"bs", "Bosnian"},    {"sh", "Serbian"},   {"cy", "Welsh"},      {"sw", "Swahili"},
    {"sq", "Albanian"},   {"sk", "Slovak"},     {"sl", "Slovenian"}, {"es", "Spanish"},    {"sv", "Swedish"},
    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"hi", "Hindi"},
    {"bn", "Bengali"},    {"ta", "Tamil"},      {"ms", "Malay"},     {"fa", "Persian"},    {"ur", "Urdu"},
    {"fil", "Filipino"},  {"tl", "Filipino"},
};

// The lambda takes unsigned char because tolower is undefined for negative values other than EOF,
// which bytes above 0x7f would give where char is signed.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

std::string LanguageNameOfLocale(std::string_view locale) {
  // "ll_TT.charset@modifier": the charset and modifier never change the language.
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> parts;
  // "zh_Hant_TW" gives "zh", "hant" and "tw". The `<=` makes the loop run once even for an empty
  // locale, so `parts.front()` below has something to return.
  for (std::size_t start = 0; start <= locale.size();) {
    const std::size_t end = std::min(locale.find_first_of("_-", start), locale.size());
    parts.push_back(Lower(locale.substr(start, end - start)));
    start = end + 1;
  }
  const std::string& language = parts.front();
  if (language == "zh") {
    // The script or the territory may settle it, wherever it stands: "zh-Hant" and "zh_TW" are
    // both Traditional, while a bare "zh" falls through to Simplified.
    for (const std::string& part : parts) {
      if (part == "tw" || part == "hk" || part == "mo" || part == "hant") return "ChineseTraditional";
    }
    return "ChineseSimplified";
  }
  for (const auto& [code, name] : kLanguages) {
    // The whole code must match, so "fil" is not taken for "fi".
    if (code == language) return std::string(name);
  }
  // Application::systemLanguages() compares with this exact word to drop such entries, so the two
  // must change together.
  return "Unknown";
}

}  // namespace engine
