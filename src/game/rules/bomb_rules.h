#pragma once

#include <cstdint>
#include <vector>

#include "rules/position.h"
#include "rules/random_source.h"

namespace rules {

/// At most this many bombs are on the board at once.
inline constexpr std::size_t kMostBombs = 10;

/// What the bomb step after a placement did.
struct BombStepOutcome {
  /// The bombs counted down, with their new counters, in board order; the walk stops at the
  /// first that went off.
  std::vector<Bomb> stepped;
  /// The cell of the bomb that went off, or −1.
  int wentOff = -1;
  /// The bombs that appeared, in the order they were placed.
  std::vector<Bomb> placed;
};

/// A countdown of 0 or less: the bomb has gone off.
[[nodiscard]] constexpr bool HasGoneOff(std::int32_t counter) { return counter <= 0; }

/// How many bombs appear after the placement that made `moves` placements, with `onBoard`
/// already there: one on every fifth placement, two past 50, three past 100, never more than
/// `kMostBombs` in all.
[[nodiscard]] std::size_t BombsDue(std::int32_t moves, std::size_t onBoard);

/// A cell that may take a new bomb: filled and without a bomb.
[[nodiscard]] bool IsBombCandidate(const Position& position, int cell);

/// Every bomb counts down, in board order, until one goes off; that one ends the game: the
/// bombs are gone and their cells stay filled. Fills `stepped` and `wentOff`.
void CountDownBombs(Position& position, BombStepOutcome& outcome);
/// Places the bombs due after `position.moves` placements on random filled cells, each with a
/// countdown of 6 to 9. Fills `placed`.
void PlaceDueBombs(Position& position, RandomSource& random, BombStepOutcome& outcome);

}  // namespace rules
