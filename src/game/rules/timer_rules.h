#pragma once

#include <algorithm>
#include <cstdint>

namespace rules::timer {

/// Width of the full time bar, in canvas units.
inline constexpr float kFullBarWidth = 555.f;
/// Seconds of a new timer game.
inline constexpr std::int32_t kFullTime = 120;
/// Above this width the bar is green, at or below it red.
inline constexpr float kGreenAbove = 150.f;

/// Seconds after adding `added` (negative takes away), kept within 0..`total`.
[[nodiscard]] constexpr std::int32_t AddSeconds(std::int32_t seconds, std::int32_t added, std::int32_t total) {
  return std::clamp(seconds + added, 0, std::max(0, total));
}
/// The bar's width for the seconds left.
[[nodiscard]] constexpr float BarWidth(std::int32_t seconds, std::int32_t total) {
  return total > 0 ? kFullBarWidth * static_cast<float>(seconds) / static_cast<float>(total) : 0.f;
}
/// Whole seconds left at a bar width.
[[nodiscard]] constexpr std::int32_t SecondsAt(float width, std::int32_t total) {
  return static_cast<std::int32_t>(static_cast<float>(total) * width / kFullBarWidth);
}
[[nodiscard]] constexpr bool BarIsGreen(float width) { return width > kGreenAbove; }

}  // namespace rules::timer
