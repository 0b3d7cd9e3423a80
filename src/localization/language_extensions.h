#pragma once

#include <string>

#include "localization/language.h"
#include "localization/locale.h"

namespace omu {

/// Operations on a `Language` value.
struct LanguageExtensions {
  /// The locale named like the value; null for a number that names no language.
  [[nodiscard]] static const Locale* ToLocale(Language language);
  /// That locale's language code ("en", "zh-tw" for ChineseTW, "in" for Indonesian); the
  /// empty text when there is no locale.
  [[nodiscard]] static std::string Code(Language language);
};

}  // namespace omu
