#pragma once

#include <string>

#include "localization/language.h"

namespace omu {

/// The language's name as its speakers write it ("Français", "日本語", "العربية"), shown on
/// its button in the language picker so that a player finds their language whatever the
/// interface speaks now. Draw it in that language's own font (`LanguageFonts::For`).
[[nodiscard]] std::string LanguageOwnName(Language language);

}  // namespace omu
