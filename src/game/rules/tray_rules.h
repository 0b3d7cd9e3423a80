#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "rules/random_source.h"

namespace rules {

/// How the tray refills: all three slots once all are empty, or one new piece after every use.
enum class RefillMode { AddNewOnAllEmpty = 0, AddNewOnAnyUse = 1 };

/// What the tray does after a piece left it (or when a game opens with it empty).
enum class Refill {
  /// Nothing: pieces remain, or the mode waits for all three slots to empty.
  None,
  /// The pieces left move up a slot to close the gap and one new piece enters the last slot.
  CloseUpAndDealLast,
  /// Three new pieces, one a slot.
  DealAll,
};

/// What the screen finds as it opens a game, as far as the seeded source sees it.
enum class Opening : std::uint8_t {
  /// No tray recorded: the screen deals a tray, puts it back and deals again.
  Fresh,
  /// A tray recorded while the main screen showed (the refill of the wiped game, half a
  /// second after leaving it): the screen puts that tray back and deals once.
  TrayRecorded,
};

/// The refill for a tray whose slots are `occupied`.
[[nodiscard]] Refill RefillFor(const std::array<bool, 3>& occupied, RefillMode mode);

/// Every template index as often as its weight, in template order, then shuffled.
[[nodiscard]] std::vector<std::int32_t> MakeDrawPool(std::span<const int> weights, RandomSource& random);
/// A shuffle that swaps each place from the end with a place drawn at or before it.
void Shuffle(std::vector<std::int32_t>& pool, RandomSource& random);
/// A template index drawn from the pool; −1 when the pool is empty.
[[nodiscard]] std::int32_t DrawTemplate(std::span<const std::int32_t> pool, RandomSource& random);
/// A colour of the table of `colours` entries; −1 for an empty table.
[[nodiscard]] std::int32_t DrawColour(std::size_t colours, RandomSource& random);

}  // namespace rules
