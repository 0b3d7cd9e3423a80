/*
 * Decides where a line of text may be broken, looking only at the two characters around a
 * position. The character tests are plain range checks without state, and IsBreakOpportunity
 * combines them in an order that matters, because their ranges overlap.
 */
#include "engine/text/line_breaking.h"

namespace engine {
namespace {

bool InRange(char32_t c, char32_t low, char32_t high) { return c >= low && c <= high; }

// Punctuation that closes a phrase stays on the line of the character before it.
bool NoBreakBefore(char32_t c) {
  switch (c) {
    case U'\u3001':
    case U'\u3002':
    case U'\uFF0C':
    case U'\uFF0E':
    case U'\uFF01':
    case U'\uFF1F':
    case U'\uFF09':
    case U'\u300D':
    case U'\u300F':
    case U'\u3009':
    case U'\u300B':
    case U'\u3011':
    case U'\u30FC':
    case U'\uFF1A':
    case U'\uFF1B':
    case U'!':
    case U'?':
    case U'.':
    case U',':
    case U')':
    case U':':
    case U';': return true;
    default: return false;
  }
}

}  // namespace

// Some of these, such as Thai U+0E31 and kana U+3099, also lie in the ranges of
// BreaksBetweenCharacters, so this test has to come first to keep them with their base.
bool IsCombiningMark(char32_t c) {
  return InRange(c, 0x0300, 0x036F) || InRange(c, 0x0610, 0x061A) || InRange(c, 0x064B, 0x065F) || c == 0x0670 ||
         InRange(c, 0x06D6, 0x06ED) || InRange(c, 0x0900, 0x0903) || InRange(c, 0x093A, 0x094F) ||
         InRange(c, 0x0951, 0x0957) || InRange(c, 0x0962, 0x0963) || InRange(c, 0x0981, 0x0983) ||
         InRange(c, 0x09BC, 0x09D7) || InRange(c, 0x09E2, 0x09E3) || InRange(c, 0x0B82, 0x0B82) ||
         InRange(c, 0x0BBE, 0x0BCD) || c == 0x0BD7 || c == 0x0E31 || InRange(c, 0x0E34, 0x0E3A) ||
         InRange(c, 0x0E47, 0x0E4E) || InRange(c, 0x200C, 0x200D) || InRange(c, 0xFE00, 0xFE0F) ||
         InRange(c, 0x3099, 0x309A);
}

// The no-break space U+00A0 is not listed, so it gives no break between Latin words.
bool IsBreakingSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

bool BreaksBetweenCharacters(char32_t c) {
  return InRange(c, 0x0E00, 0x0E7F) ||  // Thai
         InRange(c, 0x2E80, 0x2FFF) ||  // CJK radicals
         InRange(c, 0x3000, 0x30FF) ||  // CJK punctuation, kana
         InRange(c, 0x3100, 0x9FFF) ||  // bopomofo .. unified ideographs
         InRange(c, 0xAC00, 0xD7AF) ||  // Hangul syllables
         InRange(c, 0xF900, 0xFAFF) ||  // compatibility ideographs
         InRange(c, 0xFF00, 0xFFEF) ||  // full-width forms
         InRange(c, 0x20000, 0x2FFFF);  // supplementary ideographs
}

bool IsBreakOpportunity(std::u32string_view text, std::size_t position) {
  // Also keeps position - 1 from wrapping around at 0.
  if (position == 0 || position >= text.size()) return false;
  const char32_t before = text[position - 1], after = text[position];
  // In "a  b" only position 3 passes: a run of spaces stays whole at the end of the earlier line.
  if (IsBreakingSpace(after) || IsCombiningMark(after)) return false;
  if (IsBreakingSpace(before)) return true;
  // Tested after the space rule, so punctuation that follows a space can still start a line.
  if (NoBreakBefore(after)) return false;
  // One side is enough: a Latin letter beside an ideograph may part from it, two Latin letters may
  // not.
  return BreaksBetweenCharacters(before) || BreaksBetweenCharacters(after);
}

}  // namespace engine
