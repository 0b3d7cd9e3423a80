#pragma once

#include <string>

namespace engine {

enum class TextDirection { LeftToRight, RightToLeft };

/// Which face draws a text: a fontconfig family, a face index inside a collection file, and
/// the script and direction the shaper must be told (SDL2_ttf shapes Arabic and Indic
/// scripts only when told). One font object per script.
struct Font {
  std::string family = "Noto Sans";
  int faceIndex = 0;
  /// ISO 15924 code: "Latn", "Cyrl", "Arab", "Deva", "Beng", "Taml", "Thai", "Hani"...
  std::string script = "Latn";
  TextDirection direction = TextDirection::LeftToRight;
  bool bold = false;

  bool operator==(const Font&) const = default;
};

}  // namespace engine
