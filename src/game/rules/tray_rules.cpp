/*
 * Decides when the tray is refilled and makes the weighted random draws for it. A weight becomes
 * repetition in the pool: {2, 1} gives {0, 0, 1} before shuffling, so template 0 is twice as
 * likely. `DrawTemplate` picks without removing, which keeps those odds the same from draw to
 * draw.
 */
#include "rules/tray_rules.h"

#include <utility>

namespace rules {

Refill RefillFor(const std::array<bool, 3>& occupied, RefillMode mode) {
  int count = 0;
  for (bool slot : occupied) count += slot ? 1 : 0;
  if (mode == RefillMode::AddNewOnAnyUse && count == 2) return Refill::CloseUpAndDealLast;
  return count == 0 ? Refill::DealAll : Refill::None;
}

std::vector<std::int32_t> MakeDrawPool(std::span<const int> weights, RandomSource& random) {
  std::vector<std::int32_t> pool;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    for (int n = 0; n < weights[i]; ++n) pool.push_back(static_cast<std::int32_t>(i));
  }
  Shuffle(pool, random);
  return pool;
}

void Shuffle(std::vector<std::int32_t>& pool, RandomSource& random) {
  std::size_t n = pool.size();
  while (n > 1) {
    const std::size_t k = random.Index(n);
    n -= 1;
    std::swap(pool[k], pool[n]);
  }
}

std::int32_t DrawTemplate(std::span<const std::int32_t> pool, RandomSource& random) {
  // `Index` needs a count of at least 1, so an empty pool returns first and uses no random number.
  if (pool.empty()) return -1;
  return pool[random.Index(pool.size())];
}

std::int32_t DrawColour(std::size_t colours, RandomSource& random) {
  if (colours == 0) return -1;
  return static_cast<std::int32_t>(random.Index(colours));
}

}  // namespace rules
