#pragma once

#include <cstdint>

namespace zarnith {

/// How a rotation is eased: `Fast` eases the quaternion's four components one by one (the
/// result is not of unit length in between); `Around360` eases its three Euler angles, each
/// read in [0, 360), so a turn from 350° to 10° travels the long way through 180°.
enum class RotationModes : std::int32_t { Fast = 0, Around360 = 1 };

}  // namespace zarnith
