#pragma once

#include <cstdint>

namespace engine {
class GameObject;
}

namespace game {

/// The few questions the keyboard, the statistics and the feedback ask of the rules, in
/// one place, so the answers come from one source.

/// The board cell object at this address, or null.
[[nodiscard]] engine::GameObject* BoardCellObject(std::int32_t row, std::int32_t column);

/// Whether the selected piece fits with its anchor on this cell (the drop's fit test).
[[nodiscard]] bool SelectedPieceFits(std::int32_t row, std::int32_t column);

/// Whether every cell of the selected piece lies on the board with its anchor on this cell,
/// filled or not.
[[nodiscard]] bool SelectedPieceOnBoard(std::int32_t row, std::int32_t column);

/// The points a move's cleared lines score, for `lines` lines at once.
[[nodiscard]] std::int32_t LinePoints(std::int32_t lines);

}  // namespace game
