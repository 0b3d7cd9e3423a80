#pragma once

#include <cstdint>

namespace zarnith {

/// What a timer's label shows: the time (`Timer`) or the share of the run (`ProgressBar`).
enum class TimerType : std::int32_t { Timer = 0, ProgressBar = 1 };

}  // namespace zarnith
