#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text.h"

namespace engine {

/// A label's text as it is drawn: the pixel size it came out at and its lines.
struct FittedText {
  std::vector<std::u32string> lines;
  int pixelSize = 0;
  /// Whether an ellipsis stands for text that did not fit even at the smallest size.
  bool shortened = false;
};

/// Lays `chars` out as `text` asks in a box of `widthPixels` x `heightPixels`: wrapped at
/// break opportunities only (a word is never cut), shrunk with `bestFit` down to `minSize`,
/// and what still does not fit then ends in an ellipsis: a line too wide is cut short, lines
/// below the box are dropped (one line always stays).
[[nodiscard]] FittedText FitText(const Text& text, std::u32string_view chars, int widthPixels, int heightPixels,
                                 float pixelsPerUnit);

/// The label's alignment as it is placed: left and right trade places inside an object laid
/// out right to left (`Transform::rightToLeft`), so "start" alignment follows the reading.
[[nodiscard]] TextAnchor PlacedAlignment(const Text& text);

/// Where a block of text of `drawnSize` (canvas units) sits in the label's rectangle `rect`
/// (local units) by the label's alignment.
[[nodiscard]] Rect PlaceTextBlock(const Text& text, const Rect& rect, Vector2 drawnSize);

/// The rectangle, in the label's local units, that its drawn text covers when the canvas is
/// drawn at `pixelsPerUnit`: the same layout the renderer draws. Empty (zero size) when there
/// is nothing to draw.
[[nodiscard]] Rect DrawnTextRect(const Text& text, float pixelsPerUnit);

/// The label's fitted layout at `pixelsPerUnit`, for its own rectangle.
[[nodiscard]] FittedText FitLabel(const Text& text, float pixelsPerUnit);

}  // namespace engine
