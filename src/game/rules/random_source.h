#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace rules {

/// The seeded source of every random choice that decides a game: piece templates, their
/// colours, bomb cells and countdowns. Effects and sounds draw from another source, so one
/// seed is one game whatever is drawn on screen.
///
/// The generator is the standard's 32-bit Mersenne twister, whose output every library must
/// give alike; the mapping of its output to a range is our own (the standard distributions
/// differ between libraries), so one seed deals one game on every build. The mapping is the
/// multiply-and-reject method of Lemire (2019): unbiased, and with one draw of the generator
/// for nearly every result.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 1) { Reseed(seed); }

  /// Seeds are taken modulo 2^32, as the generator's state is seeded.
  void Reseed(std::uint64_t seed) {
    seed_ = static_cast<std::uint32_t>(seed);
    engine_.seed(seed_);
    draws_ = 0;
  }
  /// The seed last given, and the generator's outputs drawn since: together they say where
  /// the source stands, so a replay can start a game where the game started.
  [[nodiscard]] std::uint32_t seed() const { return seed_; }
  [[nodiscard]] std::uint64_t draws() const { return draws_; }
  /// Moves on by `count` outputs, as that many draws would.
  void Skip(std::uint64_t count) {
    engine_.discard(count);
    draws_ += count;
  }
  /// A whole number in [low, high], both included; `low` must not exceed `high`.
  [[nodiscard]] int Between(int low, int high) {
    const std::uint32_t span = static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low);
    if (span == UINT32_MAX) return static_cast<int>(Next());
    return static_cast<int>(static_cast<std::uint32_t>(low) + Below(span + 1));
  }
  /// An index in [0, count − 1]; `count` must be at least 1 and below 2^32.
  [[nodiscard]] std::size_t Index(std::size_t count) { return Below(static_cast<std::uint32_t>(count)); }

 private:
  [[nodiscard]] std::uint32_t Next() {
    ++draws_;
    return static_cast<std::uint32_t>(engine_());
  }
  // A number in [0, bound): the high half of a 64-bit product, redrawn while the low half
  // falls in the few values that would favour some results.
  [[nodiscard]] std::uint32_t Below(std::uint32_t bound) {
    std::uint64_t product = std::uint64_t{Next()} * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
      const std::uint32_t threshold = (0u - bound) % bound;
      while (low < threshold) {
        product = std::uint64_t{Next()} * bound;
        low = static_cast<std::uint32_t>(product);
      }
    }
    return static_cast<std::uint32_t>(product >> 32);
  }

  std::mt19937 engine_;
  std::uint32_t seed_ = 0;
  std::uint64_t draws_ = 0;
};

}  // namespace rules
