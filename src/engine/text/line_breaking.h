#pragma once

#include <string_view>

namespace engine {

/// Marks and joiners that belong to the character before them; a line never starts with one.
[[nodiscard]] bool IsCombiningMark(char32_t c);
[[nodiscard]] bool IsBreakingSpace(char32_t c);
/// Scripts written without spaces between words (Chinese, Japanese, Korean, Thai), where a
/// line may break between any two characters.
[[nodiscard]] bool BreaksBetweenCharacters(char32_t c);
/// Whether a line may start at `position` (0 < position < text.size()): after a space, or
/// between characters of a script without spaces, never before a mark or closing punctuation.
[[nodiscard]] bool IsBreakOpportunity(std::u32string_view text, std::size_t position);

}  // namespace engine
