/*
 * Holds the fixed table of locales and searches it by name. Callers receive pointers into that one
 * table, so they can keep them and must not free them.
 */
#include "localization/locale.h"

#include <array>
#include <utility>

namespace omu {

// The texts are taken by value and moved into the members, so a temporary is not copied a second
// time.
Locale::Locale(std::string name, std::string languageCode, std::string country)
    : name_(std::move(name)), languageCode_(std::move(languageCode)), country_(std::move(country)) {}

std::span<const Locale> Locale::AllLocales() {
  // Built on first use, so a lookup during another file's static set-up still finds it.
  // Indonesian's code is "in", the older form, on purpose: it is what the tables were keyed by.
  static const std::array<Locale, 34> table = {
      Locale("Bengali", "bn", ""),      Locale("Bosnian", "bs", ""),   Locale("Catalan", "ca", ""),
      Locale("Czech", "cs", ""),        Locale("Welsh", "cy", ""),     Locale("Danish", "da", ""),
      Locale("German", "de", ""),       Locale("English", "en", ""),   Locale("Spanish", "es", ""),
      Locale("Finnish", "fi", ""),      Locale("French", "fr", ""),    Locale("Hindi", "hi", ""),
      Locale("Croatian", "hr", ""),     Locale("Hungarian", "hu", ""), Locale("Indonesian", "in", ""),
      Locale("Italian", "it", ""),      Locale("Japanese", "ja", ""),  Locale("Korean", "ko", ""),
      Locale("Dutch", "nl", ""),        Locale("Polish", "pl", ""),    Locale("Portuguese", "pt", ""),
      Locale("Russian", "ru", ""),      Locale("Slovak", "sk", ""),    Locale("Albanian", "sq", ""),
      Locale("Serbian", "sr", ""),      Locale("Swedish", "sv", ""),   Locale("Swahili", "sw", ""),
      Locale("Tamil", "ta", ""),        Locale("Thai", "th", ""),      Locale("Turkish", "tr", ""),
      Locale("Vietnamese", "vi", ""),   Locale("Chinese", "zh", ""),   Locale("Arabic", "ar", ""),
      Locale("ChineseTW", "zh-tw", ""),
  };
  // The span refers to the static array, which outlives the call; returning a view of a local one
  // would dangle.
  return table;
}

// Compares names in table order with letter case respected: "Indonesian" finds the entry with code
// "in", while "indonesian" or the code itself finds nothing and gives null.
const Locale* Locale::WithName(std::string_view name) {
  for (const Locale& locale : AllLocales()) {
    if (locale.Name() == name) return &locale;
  }
  return nullptr;
}

// With an empty country the second separator still appears, so English reads "English : en : ".
std::string Locale::Informations() const { return name_ + " : " + languageCode_ + " : " + country_; }

}  // namespace omu
