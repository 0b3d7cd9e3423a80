#pragma once

#include <array>

#include "rules/piece_shape.h"
#include "rules/position.h"

namespace bot {

/// A move: the tray slot and the anchor cell.
struct Move {
  int slot = -1;
  int anchor = -1;
  double value = 0;
};

/// The bot's judgement, shared by both of its engines so they choose the same moves: every
/// tray piece on every anchor where it fits, valued by the lines it clears (more together),
/// its size, and the holes it leaves that only a single cell fits; a move after which no
/// other tray piece fits is a last resort. Ties go to the lower slot, then the lower anchor.
/// False when nothing fits.
[[nodiscard]] bool ChooseMove(const rules::Position& position, const std::array<const rules::PieceShape*, 3>& tray,
                              Move& best);

}  // namespace bot
