/*
 * Runs the bomb countdown and the arrival of new bombs on a position, noting each change in the
 * outcome for the caller. The number due depends on the placements made and the bombs still on the
 * board, so a countdown that clears the board also changes what is due.
 */
#include "rules/bomb_rules.h"

#include <algorithm>

namespace rules {

std::size_t BombsDue(std::int32_t moves, std::size_t onBoard) {
  // Leaving at a full board also keeps the unsigned subtractions below from wrapping. With 105
  // moves and 8 bombs the result is min(3, 2) = 2.
  if (moves % 5 != 0 || onBoard >= kMostBombs) return 0;
  if (moves > 100) return std::min<std::size_t>(3, kMostBombs - onBoard);
  if (moves > 50) return std::min<std::size_t>(2, kMostBombs - onBoard);
  return 1;
}

bool IsBombCandidate(const Position& position, int cell) { return position.Filled(cell) && !position.HasBomb(cell); }

void CountDownBombs(Position& position, BombStepOutcome& outcome) {
  for (Bomb& bomb : position.bombs) {
    bomb.counter -= 1;
    outcome.stepped.push_back(bomb);
    if (HasGoneOff(bomb.counter)) {
      outcome.wentOff = bomb.cell;
      break;
    }
  }
  if (outcome.wentOff >= 0) position.bombs.clear();
}

void PlaceDueBombs(Position& position, RandomSource& random, BombStepOutcome& outcome) {
  const std::size_t due = BombsDue(position.moves, position.bombs.size());
  std::vector<int> candidates;
  for (std::size_t placed = 0; placed < due; ++placed) {
    // Rebuilt for each bomb, so a cell that has just received one is not offered again.
    candidates.clear();
    for (int cell = 0; cell < geometry::kCellCount; ++cell) {
      if (IsBombCandidate(position, cell)) candidates.push_back(cell);
    }
    if (candidates.empty()) break;
    // The cell is drawn before the countdown; swapping the two draws would change the bombs a
    // seeded game gets.
    const int cell = candidates[random.Index(candidates.size())];
    const Bomb bomb{cell, random.Between(6, 9)};
    position.bombs.push_back(bomb);
    outcome.placed.push_back(bomb);
  }
}

}  // namespace rules
