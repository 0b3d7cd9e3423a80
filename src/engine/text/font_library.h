#pragma once

#include "engine/render/font.h"

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// Opens fonts by family through fontconfig ("Noto Sans Arabic", "Noto Sans CJK JP"...),
/// one SDL_ttf font object per (font, direction), each told its script and direction so
/// HarfBuzz shapes it, and set to the pixel size of whoever asked last: a caller that keeps
/// the object sets its size again (`SetSize`) before measuring or drawing with it. Fonts open
/// on first use and stay open until `Clear`.
/// A family that cannot be found is logged once and replaced by Noto Sans; when even that
/// is missing, `Get` returns null and the caller draws nothing.
class FontLibrary {
 public:
  /// The font object for `font`, set to `pixelSize`, shaping in `direction` (a line of
  /// Arabic draws its digit runs left to right with the same face).
  [[nodiscard]] static TTF_Font* Get(const Font& font, int pixelSize, TextDirection direction);
  /// The face that draws what the chosen one lacks: Noto Sans, same size and direction.
  [[nodiscard]] static TTF_Font* Fallback(int pixelSize, TextDirection direction);
  /// Sets a font object of ours to `pixelSize`, when it is not at that size already.
  static void SetSize(TTF_Font* font, int pixelSize);
  /// Whether fontconfig has the family itself (not a stand-in).
  [[nodiscard]] static bool Has(const std::string& family);
  /// Reads fontconfig's configuration now (its files are parsed once, a few milliseconds)
  /// and finds Noto Sans's faces, so that the first screen's text need not: start-up work
  /// calls it on a thread of its own.
  static void PrepareLookups();
  /// Closes every font and forgets what was reported missing.
  static void Clear();
};

}  // namespace engine
