#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Code points of UTF-8 text; a malformed byte reads as U+FFFD so drawing never stops.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);
[[nodiscard]] std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
