#pragma once

namespace game {

/// The piece colours of the colour table.
enum class HexColorName { RED = 0, GREEN = 1, BLUE = 2, PURPLE = 3, YELLOW = 4, ORANGE = 5, BROWN = 6 };

}  // namespace game
