#include "localization/language_fonts.h"

#include "engine/text/utf8.h"

namespace omu {
namespace {

engine::Font Face(const char* family, const char* script, int faceIndex = 0,
                  engine::TextDirection direction = engine::TextDirection::LeftToRight) {
  engine::Font font;
  font.family = family;
  font.faceIndex = faceIndex;
  font.script = script;
  font.direction = direction;
  return font;
}

}  // namespace

engine::Font LanguageFonts::For(Language language) {
  switch (language) {
    case Language::Russian:
    case Language::Serbian: return Face("Noto Sans", "Cyrl");
    case Language::Arabic:
      // Asked for by family: a match on the Arabic language alone finds a face without it.
      return Face("Noto Sans Arabic", "Arab", 0, engine::TextDirection::RightToLeft);
    case Language::Hindi: return Face("Noto Sans Devanagari", "Deva");
    case Language::Bengali: return Face("Noto Sans Bengali", "Beng");
    case Language::Tamil: return Face("Noto Sans Tamil", "Taml");
    case Language::Thai: return Face("Noto Sans Thai", "Thai");
    // The CJK collection holds one face per region, in this order.
    case Language::Japanese: return Face("Noto Sans CJK JP", "Hani", 0);
    case Language::Korean: return Face("Noto Sans CJK KR", "Hang", 1);
    case Language::Chinese: return Face("Noto Sans CJK SC", "Hani", 2);
    case Language::ChineseTW: return Face("Noto Sans CJK TC", "Hani", 3);
    default: return Face("Noto Sans", "Latn");
  }
}

engine::Font LanguageFonts::For(Language language, std::string_view text) {
  for (const char32_t c : engine::DecodeUtf8(text)) {
    // Latin letters up to the extended ranges, and the common punctuation.
    const bool latin = c < 0x0250 || (c >= 0x1E00 && c <= 0x1EFF) || (c >= 0x2000 && c <= 0x206F);
    if (!latin) return For(language);
  }
  return For(Language::English);
}

void LanguageFonts::ApplyTo(engine::Text& label, Language language) {
  const bool bold = label.font.bold;
  label.font = For(language);
  label.font.bold = bold;
}

void LanguageFonts::ApplyToText(engine::Text& label, Language language) {
  const bool bold = label.font.bold;
  label.font = For(language, label.text);
  label.font.bold = bold;
}

}  // namespace omu
