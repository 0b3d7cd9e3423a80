#pragma once

#include <cstdint>
#include <vector>

namespace packaging {

/// Paints the program's icon, straight RGBA rows top to bottom, `size` × `size` pixels: seven
/// raised hex cells in the piece colours on the dark board plate. Drawn from shapes, so any
/// size comes out sharp.
[[nodiscard]] std::vector<std::uint8_t> PaintIcon(int size);

}  // namespace packaging
