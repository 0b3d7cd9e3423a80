/*
 * Maps each language to its own spelling of its name in a single switch. The literals hold
 * non-ASCII letters, so this file must stay in UTF-8 to reach the labels intact.
 */
#include "localization/language_own_name.h"

namespace omu {

std::string LanguageOwnName(Language language) {
  // There is no `default`, which lets a compiler that checks enum switches point out a newly added
  // language without a case here.
  switch (language) {
    case Language::English: return "English";
    case Language::French: return "Français";
    case Language::Spanish: return "Español";
    case Language::Italian: return "Italiano";
    case Language::German: return "Deutsch";
    case Language::Korean: return "한국어";
    case Language::Chinese: return "简体中文";
    case Language::Japanese: return "日本語";
    case Language::Russian: return "Русский";
    case Language::Portuguese: return "Português";
    case Language::Polish: return "Polski";
    case Language::Bengali: return "বাংলা";
    case Language::Bosnian: return "Bosanski";
    case Language::Catalan: return "Català";
    case Language::Czech: return "Čeština";
    case Language::Welsh: return "Cymraeg";
    case Language::Danish: return "Dansk";
    case Language::Finnish: return "Suomi";
    case Language::Hindi: return "हिन्दी";
    case Language::Croatian: return "Hrvatski";
    case Language::Hungarian: return "Magyar";
    case Language::Indonesian: return "Bahasa Indonesia";
    case Language::Dutch: return "Nederlands";
    case Language::Slovak: return "Slovenčina";
    case Language::Albanian: return "Shqip";
    // Written in Cyrillic, matching the script `LanguageFonts::For` gives Serbian.
    case Language::Serbian: return "Српски";
    case Language::Swedish: return "Svenska";
    case Language::Swahili: return "Kiswahili";
    case Language::Tamil: return "தமிழ்";
    case Language::Thai: return "ไทย";
    case Language::Turkish: return "Türkçe";
    case Language::Vietnamese: return "Tiếng Việt";
    case Language::Arabic: return "العربية";
    case Language::ChineseTW: return "繁體中文";
  }
  // Reached only by a number outside the enum, for which `LanguageName` returns the empty text.
  return LanguageName(language);
}

}  // namespace omu
