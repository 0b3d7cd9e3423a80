#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/font.h"
#include "engine/ui/text.h"
#include "framework/core/rect_offset.h"

namespace zarnith {

/// How a text box drawn on top of everything looks: sizes are in screen pixels.
struct BoxStyle {
  enum class FontStyle { Normal, Bold };

  engine::Font font;
  FontStyle fontStyle = FontStyle::Normal;
  int fontSize = 14;
  engine::TextAnchor alignment = engine::TextAnchor::UpperCenter;
  /// Edges of the background that keep their size when the box stretches.
  RectOffset border{4, 4, 4, 4};
  /// Space between the box's edge and its text; part of the size the box needs.
  RectOffset padding{4, 4, 4, 4};
  engine::Color textColor{0.82f, 0.82f, 0.82f, 1.f};
  engine::Color background{0.1f, 0.1f, 0.1f, 0.75f};

  /// The framework's default box: a dark, slightly see-through panel with light grey text.
  [[nodiscard]] static BoxStyle DefaultBox() { return {}; }
  /// Width and height in pixels of the box this style needs for `text`: the widest line and
  /// the lines' height in the style's font, plus the padding.
  [[nodiscard]] engine::Vector2 CalcSize(const std::string& text) const;
};

}  // namespace zarnith
