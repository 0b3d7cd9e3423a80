#pragma once

#include "engine/render/font.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// Text drawn as coverage: one byte a pixel (0 clear, 255 solid), rows top to bottom.
struct TextBitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;
};

enum class HorizontalAlign { Left, Center, Right };

/// Lays out and draws text in one font at one pixel size. Each line is split into direction
/// runs (FriBidi) placed in visual order, and each run into face runs: characters the chosen
/// face lacks are drawn with Noto Sans. Without any usable face, `ok()` is false and
/// everything measures and draws as nothing.
class TextRasterizer {
 public:
  TextRasterizer(const Font& font, int pixelSize);

  [[nodiscard]] bool ok() const { return primary_[0] != nullptr; }
  /// Width in pixels of one line (logical order, no line feeds).
  [[nodiscard]] int Measure(std::u32string_view line) const;
  /// The lines of `text`: split at line feeds and, when `maxWidth` > 0, wrapped to it at
  /// spaces (and between characters in scripts without spaces). A word wider than a whole
  /// line stays whole on a line of its own. Spaces at the ends of wrapped lines are dropped.
  [[nodiscard]] std::vector<std::u32string> Wrap(std::u32string_view text, int maxWidth) const;
  /// Height in pixels of `lineCount` lines, each `lineSpacing` times the font's line height apart.
  [[nodiscard]] int Height(int lineCount, float lineSpacing) const;
  /// Draws the lines, each aligned inside the widest one.
  [[nodiscard]] TextBitmap Render(const std::vector<std::u32string>& lines, HorizontalAlign align,
                                  float lineSpacing) const;

  /// A piece of a line drawn in one go: one face, one direction.
  struct Piece {
    std::string utf8;
    TTF_Font* font = nullptr;
  };
  /// The line as it is drawn: its pieces in visual order, left to right.
  void Pieces(std::u32string_view line, std::vector<Piece>& out) const;

 private:
  [[nodiscard]] TTF_Font* FaceFor(char32_t c, int direction) const;
  // A face shared with other sizes, set to ours before it measures or draws.
  [[nodiscard]] TTF_Font* Sized(TTF_Font* face) const;
  // The faces by direction (0 left to right, 1 right to left), opened on first need.
  [[nodiscard]] TTF_Font* Primary(int direction) const;
  [[nodiscard]] TTF_Font* Fallback(int direction) const;

  Font font_;
  int pixelSize_;
  TextDirection base_;
  mutable TTF_Font* primary_[2] = {nullptr, nullptr};
  mutable TTF_Font* fallback_[2] = {nullptr, nullptr};
  mutable bool openedPrimary_[2] = {false, false};
  mutable bool openedFallback_[2] = {false, false};
};

}  // namespace engine
