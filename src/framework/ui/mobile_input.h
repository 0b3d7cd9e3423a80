#pragma once

#include <cstdint>

namespace zarnith {

/// Which touch gesture the framework's input manager reads: swipes or taps.
enum class MobileInput : std::int32_t { SWIP = 0, TAP = 1 };

}  // namespace zarnith
