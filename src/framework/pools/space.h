#pragma once

#include <cstdint>

namespace zarnith {

/// Where a popped object's position and rotation apply: in the world (`World`) or in its
/// parent's space (`Self`).
enum class Space : std::int32_t { World = 0, Self = 1 };

}  // namespace zarnith
