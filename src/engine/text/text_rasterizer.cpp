/*
 * Splits lines of code points into pieces that one SDL_ttf face can draw, and measures, wraps and
 * renders them as coverage. Measure and Render both go through Pieces, so layout and drawing agree
 * on faces and order. Wrap relies on Measure, and Height sizes the bitmap that Render fills. Faces
 * come from FontLibrary on first need and are shared between sizes, so they go through Sized
 * before they measure or draw.
 */
#include "engine/text/text_rasterizer.h"

#include "engine/text/bidi.h"
#include "engine/text/font_library.h"
#include "engine/text/line_breaking.h"
#include "engine/text/utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Characters with no face of their own: they follow the character before them, so spaces,
// marks and joiners never split a run that HarfBuzz must shape as one.
bool FollowsNeighbour(char32_t c) { return IsBreakingSpace(c) || IsCombiningMark(c) || c < 0x20; }

// Returns a view of the same characters, empty when there are only spaces; the text behind it must
// outlive the result.
std::u32string_view TrimEnd(std::u32string_view s) {
  while (!s.empty() && IsBreakingSpace(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

// Only the left-to-right face opens at once: most text never needs the right-to-left one or
// the fallback, and each face opened is a font file parsed at this size.
TextRasterizer::TextRasterizer(const Font& font, int pixelSize)
    : font_(font), pixelSize_(pixelSize), base_(font.direction) {
  primary_[0] = FontLibrary::Get(font, pixelSize, TextDirection::LeftToRight);
  openedPrimary_[0] = true;
}

TTF_Font* TextRasterizer::Primary(int direction) const {
  // The flag is kept apart from the pointer so that a face that could not be opened is not asked
  // for again at every character.
  if (!openedPrimary_[direction]) {
    primary_[direction] =
        FontLibrary::Get(font_, pixelSize_, direction == 1 ? TextDirection::RightToLeft : TextDirection::LeftToRight);
    openedPrimary_[direction] = true;
  }
  return primary_[direction];
}

TTF_Font* TextRasterizer::Fallback(int direction) const {
  if (!openedFallback_[direction]) {
    fallback_[direction] =
        FontLibrary::Fallback(pixelSize_, direction == 1 ? TextDirection::RightToLeft : TextDirection::LeftToRight);
    openedFallback_[direction] = true;
  }
  return fallback_[direction];
}

// Call it right before use: another rasterizer may set the same face to its own size in between.
TTF_Font* TextRasterizer::Sized(TTF_Font* face) const {
  FontLibrary::SetSize(face, pixelSize_);
  return face;
}

// When neither face has the character, the chosen face is returned and draws its own missing-glyph
// mark.
TTF_Font* TextRasterizer::FaceFor(char32_t c, int direction) const {
  TTF_Font* primary = Primary(direction);
  if (TTF_GlyphIsProvided32(primary, c)) return primary;
  TTF_Font* fallback = Fallback(direction);
  if (fallback && TTF_GlyphIsProvided32(fallback, c)) return fallback;
  return primary;
}

void TextRasterizer::Pieces(std::u32string_view line, std::vector<Piece>& out) const {
  out.clear();
  if (!ok()) return;
  std::vector<Piece> faceRuns;
  for (const BidiRun& run : VisualRuns(line, base_)) {
    const int direction = run.rightToLeft ? 1 : 0;
    faceRuns.clear();
    std::u32string current;
    TTF_Font* face = nullptr;
    for (int i = run.start; i < run.start + run.length; ++i) {
      const char32_t c = line[static_cast<std::size_t>(i)];
      // A neutral character takes the face in use. At the start of a run that is still null, so
      // leading spaces wait in `current` and join the first real character's piece.
      TTF_Font* wanted = FollowsNeighbour(c) ? face : FaceFor(c, direction);
      // Flushes the text so far when the face changes: two Latin letters, a space and a Han
      // character the chosen face lacks give two pieces, the space staying with the letters.
      if (face && wanted && wanted != face) {
        faceRuns.push_back({EncodeUtf8(current), face});
        current.clear();
      }
      if (wanted) face = wanted;
      current.push_back(c);
    }
    // A run of nothing but spaces or marks has picked no face, so it gets the chosen one.
    if (!current.empty()) faceRuns.push_back({EncodeUtf8(current), face ? face : Primary(direction)});
    // Within a right-to-left run the first face run in reading order is the rightmost.
    if (run.rightToLeft) std::reverse(faceRuns.begin(), faceRuns.end());
    out.insert(out.end(), faceRuns.begin(), faceRuns.end());
  }
}

// Sums the widths of the pieces, each shaped by itself just as Render draws it; a piece that
// cannot be sized adds nothing.
int TextRasterizer::Measure(std::u32string_view line) const {
  std::vector<Piece> pieces;
  Pieces(line, pieces);
  int total = 0;
  for (const Piece& p : pieces) {
    int w = 0;
    if (TTF_SizeUTF8(Sized(p.font), p.utf8.c_str(), &w, nullptr) == 0) total += w;
  }
  return total;
}

std::vector<std::u32string> TextRasterizer::Wrap(std::u32string_view text, int maxWidth) const {
  std::vector<std::u32string> lines;
  std::size_t paragraphStart = 0;
  // `<=` lets the empty paragraph at the very end through: empty text gives one empty line, and
  // "a\n" gives "a" and an empty line.
  while (paragraphStart <= text.size()) {
    std::size_t paragraphEnd = text.find(U'\n', paragraphStart);
    if (paragraphEnd == std::u32string_view::npos) paragraphEnd = text.size();
    std::u32string_view paragraph = text.substr(paragraphStart, paragraphEnd - paragraphStart);
    // Drops the carriage return of a CR LF line end, which would otherwise be measured and drawn.
    if (!paragraph.empty() && paragraph.back() == U'\r') paragraph.remove_suffix(1);
    if (maxWidth <= 0 || paragraph.empty()) {
      lines.emplace_back(TrimEnd(paragraph));
    } else {
      std::size_t start = 0;
      while (start < paragraph.size()) {
        // 0 means that no end has fitted yet; a real end is at least start + 1.
        std::size_t lastFit = 0;
        // Greedy: keeps the furthest break that fits and stops at the first that does not. At 10
        // pixels a character, "aa bb cc" in 50 tries "aa" (20), "aa bb" (50) and the whole (80),
        // so the line is "aa bb".
        for (std::size_t end = start + 1; end <= paragraph.size(); ++end) {
          if (end < paragraph.size() && !IsBreakOpportunity(paragraph, end)) continue;
          // Measured without trailing spaces, so a space at the break cannot push a word to the
          // next line.
          if (Measure(TrimEnd(paragraph.substr(start, end - start))) > maxWidth) break;
          lastFit = end;
        }
        if (lastFit == 0) {
          // Even the first word is too wide: it stays whole on a line of its own, and the
          // caller shrinks or shortens it; a word cut in two reads as two words.
          lastFit = start + 1;
          while (lastFit < paragraph.size() && !IsBreakOpportunity(paragraph, lastFit)) ++lastFit;
        }
        lines.emplace_back(TrimEnd(paragraph.substr(start, lastFit - start)));
        // Moves on by at least one character, which ends the loop; the spaces skipped next would
        // otherwise indent the following line.
        start = lastFit;
        while (start < paragraph.size() && IsBreakingSpace(paragraph[start])) ++start;
      }
    }
    paragraphStart = paragraphEnd + 1;
  }
  return lines;
}

int TextRasterizer::Height(int lineCount, float lineSpacing) const {
  if (!ok() || lineCount <= 0) return 0;
  TTF_Font* primary = Sized(primary_[0]);
  const int advance = static_cast<int>(std::lround(static_cast<float>(TTF_FontLineSkip(primary)) * lineSpacing));
  return std::max(0, (lineCount - 1) * advance) + TTF_FontHeight(primary);
}

TextBitmap TextRasterizer::Render(const std::vector<std::u32string>& lines, HorizontalAlign align,
                                  float lineSpacing) const {
  TextBitmap bitmap;
  if (!ok() || lines.empty()) return bitmap;
  std::vector<int> widths;
  for (const auto& line : lines) widths.push_back(Measure(line));
  bitmap.width = *std::max_element(widths.begin(), widths.end());
  bitmap.height = Height(static_cast<int>(lines.size()), lineSpacing);
  // Returns a fresh bitmap, so a caller does not see a size without coverage behind it.
  if (bitmap.width <= 0 || bitmap.height <= 0) return TextBitmap{};
  bitmap.alpha.assign(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height), 0);

  TTF_Font* primary = Sized(primary_[0]);
  // Must stay the same formula as in Height, or the lower lines would miss the rows reserved for
  // them.
  const int advance = static_cast<int>(std::lround(static_cast<float>(TTF_FontLineSkip(primary)) * lineSpacing));
  const int ascent = TTF_FontAscent(primary);
  std::vector<Piece> pieces;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    // In a bitmap 100 wide, a line of 60 leaves 40 spare: it starts at 0, 20 or 40.
    const int spare = bitmap.width - widths[li];
    int x = align == HorizontalAlign::Left ? 0 : align == HorizontalAlign::Center ? spare / 2 : spare;
    const int lineTop = static_cast<int>(li) * advance;
    Pieces(lines[li], pieces);
    for (const Piece& piece : pieces) {
      SDL_Surface* drawn = TTF_RenderUTF8_Blended(Sized(piece.font), piece.utf8.c_str(), SDL_Color{255, 255, 255, 255});
      if (!drawn) continue;
      // Converted to a known layout, so the coverage can be read from the top byte of each pixel.
      SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(drawn);
      if (!argb) continue;
      // Faces differ in ascent; all of them sit on the chosen face's baseline.
      const int top = lineTop + ascent - TTF_FontAscent(piece.font);
      SDL_LockSurface(argb);
      for (int sy = 0; sy < argb->h; ++sy) {
        const int y = top + sy;
        // A face with a larger ascent than the chosen one can reach above the first row; such
        // pixels are clipped to stay inside the buffer.
        if (y < 0 || y >= bitmap.height) continue;
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + sy * argb->pitch);
        for (int sx = 0; sx < argb->w; ++sx) {
          const int px = x + sx;
          if (px < 0 || px >= bitmap.width) continue;
          const unsigned a = row[sx] >> 24;
          if (a == 0) continue;
          std::uint8_t& dst = bitmap.alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) +
                                           static_cast<std::size_t>(px)];
          // Blends over what is there, so overlapping pieces do not erase each other: 128 over 128
          // gives 128 + 63 = 191, and the sum cannot pass 255.
          dst = static_cast<std::uint8_t>(a + dst * (255 - a) / 255);
        }
      }
      SDL_UnlockSurface(argb);
      x += argb->w;
      SDL_FreeSurface(argb);
    }
  }
  return bitmap;
}

}  // namespace engine
