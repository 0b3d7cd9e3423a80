#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace rules {

/// The seeded source of every random choice that decides a game: piece templates, their
/// colours, bomb cells and countdowns. Effects and sounds draw from another source, so one
/// seed is one game whatever is drawn on screen.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 1) { Reseed(seed); }

  void Reseed(std::uint64_t seed) { engine_.seed(static_cast<std::mt19937::result_type>(seed)); }
  /// A whole number in [low, high], both included.
  [[nodiscard]] int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
  /// An index in [0, count − 1]; `count` must be at least 1.
  [[nodiscard]] std::size_t Index(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(engine_);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace rules
