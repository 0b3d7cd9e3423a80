/*
 * Measures how large a box must be for a text, by laying the text out in the style's font and
 * adding the padding.
 */
#include "framework/ui/box_style.h"

#include <algorithm>

#include "engine/text/text_rasterizer.h"
#include "engine/text/utf8.h"

namespace zarnith {

engine::Vector2 BoxStyle::CalcSize(const std::string& text) const {
  // A copy, so that setting bold leaves the style's own font unchanged.
  engine::Font face = font;
  face.bold = fontStyle == FontStyle::Bold;
  int width = 0;
  int height = 0;
  const engine::TextRasterizer raster(face, fontSize);
  // Empty text or an unusable font leaves just the padding, 8 x 8 by default.
  if (raster.ok() && !text.empty()) {
    const std::vector<std::u32string> lines = raster.Wrap(engine::DecodeUtf8(text), 0);
    for (const std::u32string& line : lines) width = std::max(width, raster.Measure(line));
    height = raster.Height(static_cast<int>(lines.size()), 1.f);
  }
  return {static_cast<float>(width + padding.left + padding.right),
          static_cast<float>(height + padding.top + padding.bottom)};
}

}  // namespace zarnith
