#pragma once

#include <string>

#include "engine/render/font.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// A text label drawn in the object's rectangle. Text is UTF-8; lines wrap at the rectangle's
/// width unless `wrap` is off. With `bestFit` the size shrinks (down to `minSize`) until the
/// text fits.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  Font font;
  int fontSize = 40;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  bool bestFit = false;
  int minSize = 10;
  /// Extra space between lines, as a factor of the font's line height.
  float lineSpacing = 1.f;
};

}  // namespace engine
