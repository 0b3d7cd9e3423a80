/*
 * Turns a label into the lines and pixel size it is drawn with, and finds where that block sits in
 * the label's rectangle. FitText tries the full font size, then searches smaller ones if the label
 * allows it, and shortens the text only when that fails. Fitting runs in whole pixels and
 * placement in canvas units, with pixelsPerUnit converting between them.
 */
#include "engine/text/text_fitting.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/text/line_breaking.h"
#include "engine/text/text_rasterizer.h"
#include "engine/text/text_texture_cache.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr char32_t kEllipsis = U'\u2026';

int PixelSize(int size, float pixelsPerUnit) {
  // Keeps the size at 1 or more: size 12 at 0.02 pixels per unit is 0.24, which rounds to 0.
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * pixelsPerUnit)));
}

// The width test still matters after wrapping, because Wrap leaves a word wider than the box
// whole, and does not limit widths at all when wrapping is off.
bool Fits(const TextRasterizer& raster, const FittedText& layout, const Text& text, int width, int height) {
  if (raster.Height(static_cast<int>(layout.lines.size()), text.lineSpacing) > height) return false;
  return std::all_of(layout.lines.begin(), layout.lines.end(),
                     [&](const std::u32string& line) { return raster.Measure(line) <= width; });
}

// Cuts the line back, a whole character with its marks at a time, until it fits with an
// ellipsis after it; with `always` the ellipsis is added even when the line fits as it is.
void Ellipsize(const TextRasterizer& raster, std::u32string& line, int width, bool always) {
  if (!always && raster.Measure(line) <= width) return;
  while (!line.empty()) {
    while (!line.empty() && IsBreakingSpace(line.back())) line.pop_back();
    // Measured together with the ellipsis, since shaping can make the joined width differ from the
    // sum of the parts.
    std::u32string candidate = line;
    candidate.push_back(kEllipsis);
    if (raster.Measure(candidate) <= width) break;
    while (!line.empty() && IsCombiningMark(line.back())) line.pop_back();
    // The marks are gone by now, so this takes the base character they sat on; removing one code
    // point alone could leave a letter without its accent.
    if (!line.empty()) line.pop_back();
  }
  // When not even one character fits, the line is empty here and the ellipsis stands alone,
  // whatever its width.
  line.push_back(kEllipsis);
}

void Shorten(const TextRasterizer& raster, FittedText& layout, const Text& text, int width, int height) {
  // Starts at 1 so the first line survives a box lower than one line. With five lines where three
  // fit in height, keep stops at 3 and the third line gets an ellipsis even if it is narrow
  // enough.
  std::size_t keep = 1;
  while (keep < layout.lines.size() && raster.Height(static_cast<int>(keep) + 1, text.lineSpacing) <= height) ++keep;
  const bool dropped = keep < layout.lines.size();
  layout.lines.resize(std::min(keep, layout.lines.size()));
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const bool last = i + 1 == layout.lines.size();
    Ellipsize(raster, layout.lines[i], width, last && dropped);
  }
  layout.shortened = true;
}

}  // namespace

FittedText FitText(const Text& text, std::u32string_view chars, int widthPixels, int heightPixels,
                   float pixelsPerUnit) {
  // Wrap takes 0 as "do not wrap", so a box of no width is passed as 1 to keep wrapping on.
  const int wrapWidth = text.wrap ? std::max(1, widthPixels) : 0;
  auto at = [&](int size) {
    FittedText layout;
    layout.pixelSize = PixelSize(size, pixelsPerUnit);
    layout.lines = TextRasterizer(text.font, layout.pixelSize).Wrap(chars, wrapWidth);
    return layout;
  };
  auto fits = [&](const FittedText& layout) {
    return Fits(TextRasterizer(text.font, layout.pixelSize), layout, text, widthPixels, heightPixels);
  };
  // Most text fits at its own size: that is tried first, and then nothing else is needed.
  FittedText best = at(text.fontSize);
  if (fits(best)) return best;
  if (text.bestFit && text.minSize < text.fontSize) {
    // The largest size that fits; smaller sizes fit at least as well, so halve the range.
    int low = std::max(1, text.minSize), high = text.fontSize - 1;
    // If even the smallest size fails, best stays at that size and is what gets shortened below.
    best = at(low);
    if (fits(best)) {
      while (low < high) {
        // Rounds up so mid is above low and the range shrinks each time. For sizes 10 to 19 it
        // tries 15; if that fits, 17; if that does not, 16. best holds the layout for low
        // throughout.
        const int mid = (low + high + 1) / 2;
        FittedText candidate = at(mid);
        if (fits(candidate)) {
          low = mid;
          best = std::move(candidate);
        } else {
          high = mid - 1;
        }
      }
      return best;
    }
  }
  const TextRasterizer raster(text.font, best.pixelSize);
  if (raster.ok()) Shorten(raster, best, text, widthPixels, heightPixels);
  return best;
}

TextAnchor PlacedAlignment(const Text& text) {
  const TextAnchor anchor = text.alignment;
  // The game object is checked before its transform is asked for; a text without one keeps its
  // alignment, as does a centred one.
  if (!text.gameObject() || !text.transform().rightToLeft() || HorizontalPart(anchor) == 1) return anchor;
  // Left and right trade places; the row (upper, middle, lower) stays.
  const int row = VerticalPart(anchor);
  // Middle left is 3, so row 1 and column 0 give 1 * 3 + 2 - 0 = 5, middle right.
  return static_cast<TextAnchor>(row * 3 + 2 - HorizontalPart(anchor));
}

Rect PlaceTextBlock(const Text& text, const Rect& rect, Vector2 drawnSize) {
  const float shares[3] = {0.f, 0.5f, 1.f};
  const TextAnchor anchor = PlacedAlignment(text);
  const float x = rect.x + (rect.width - drawnSize.x) * shares[HorizontalPart(anchor)];
  // y grows upwards from the rectangle's bottom edge, so the upper row (share 0) takes all the
  // spare height below the block.
  const float y = rect.y + (rect.height - drawnSize.y) * (1.f - shares[VerticalPart(anchor)]);
  return {x, y, drawnSize.x, drawnSize.y};
}

FittedText FitLabel(const Text& text, float pixelsPerUnit) {
  const Rect rect = text.transform().rect();
  if (text.text.empty() || text.fontSize <= 0) return {};
  return FitText(text, DecodeUtf8(text.text), static_cast<int>(std::lround(rect.width * pixelsPerUnit)),
                 static_cast<int>(std::lround(rect.height * pixelsPerUnit)), pixelsPerUnit);
}

Rect DrawnTextRect(const Text& text, float pixelsPerUnit) {
  const FittedText layout = FitLabel(text, pixelsPerUnit);
  if (layout.lines.empty()) return {};
  const TextRasterizer raster(text.font, layout.pixelSize);
  if (!raster.ok()) return {};
  int widest = 0;
  for (const std::u32string& line : layout.lines) widest = std::max(widest, raster.Measure(line));
  const int height = raster.Height(static_cast<int>(layout.lines.size()), text.lineSpacing);
  if (widest <= 0 || height <= 0) return {};
  return PlaceTextBlock(text, text.transform().rect(),
                        {static_cast<float>(widest) / pixelsPerUnit, static_cast<float>(height) / pixelsPerUnit});
}

}  // namespace engine
