#pragma once

#include <cstdint>

namespace zarnith {

/// What a repeat does: `Restart` runs every pass from the start value to the end value;
/// `Reverse` swaps start and end after each pass, so passes alternate direction.
enum class LoopTypes : std::int32_t { Restart = 0, Reverse = 1 };

}  // namespace zarnith
