/*
 * Goes from a language to its locale by way of its name, so the two tables must spell names alike.
 */
#include "localization/language_extensions.h"

namespace omu {

const Locale* LanguageExtensions::ToLocale(Language language) { return Locale::WithName(LanguageName(language)); }

std::string LanguageExtensions::Code(Language language) {
  const Locale* locale = ToLocale(language);
  return locale ? locale->LanguageCode() : std::string();
}

}  // namespace omu
