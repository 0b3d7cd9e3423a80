#pragma once

#include <string_view>

#include "engine/render/font.h"
#include "engine/ui/text.h"
#include "localization/language.h"

namespace omu {

/// The face each interface language is drawn in. Latin, Cyrillic and Vietnamese share Noto
/// Sans; Arabic (right to left), Hindi, Bengali, Tamil and Thai have their own Noto family;
/// Japanese, Korean and both Chinese pick their face of the Noto Sans CJK collection. Each
/// font names its script and direction, because the shaper draws Arabic and Indic letters
/// joined only when told. Only the description is made here: the engine opens a face the
/// first time a label draws with it.
class LanguageFonts {
 public:
  /// The regular font of `language`.
  [[nodiscard]] static engine::Font For(Language language);
  /// The font for `text` in `language`: the language's, unless the text is written in
  /// Latin letters only (a brand name such as "Tessaro" in the Arabic table), which Noto
  /// Sans draws at its own, lower line height.
  [[nodiscard]] static engine::Font For(Language language, std::string_view text);
  /// Gives `label` the font of `language`, keeping its weight (a bold title stays bold).
  static void ApplyTo(engine::Text& label, Language language);
  /// The same for the label's present text (`For(language, label.text)`).
  static void ApplyToText(engine::Text& label, Language language);
};

}  // namespace omu
