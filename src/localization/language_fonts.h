#pragma once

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
  /// Gives `label` the font of `language`, keeping its weight (a bold title stays bold).
  static void ApplyTo(engine::Text& label, Language language);
};

}  // namespace omu
