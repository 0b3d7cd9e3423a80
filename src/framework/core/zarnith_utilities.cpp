/*
 * Helpers for random values, hexadecimal colours and timing. The random ones draw from the shared
 * RandomSource() through Uniform and UniformInt, which take their bounds in either order. Input
 * that cannot be met gives a fallback value, 0 or black, rather than an exception.
 */
#include <algorithm>
#include <chrono>
#include <random>

#include "framework/core/debugger.h"
#include "framework/core/random_source.h"
#include "framework/core/zarnith.h"

namespace zarnith {
namespace {
float Uniform(float a, float b) {
  // The standard distributions require the lower bound first.
  if (b < a) std::swap(a, b);
  return std::uniform_real_distribution<float>(a, b)(RandomSource());
}

// Both ends can be drawn: 1 and 3 give 1, 2 or 3.
std::int32_t UniformInt(std::int32_t a, std::int32_t b) {
  if (b < a) std::swap(a, b);
  return std::uniform_int_distribution<std::int32_t>(a, b)(RandomSource());
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

engine::Color Zarnith::RandomColor() { return {Uniform(0.f, 1.f), Uniform(0.f, 1.f), Uniform(0.f, 1.f), 1.f}; }

engine::Color Zarnith::RandomColor(float maxR, float maxG, float maxB, float minA) {
  return {Uniform(0.f, maxR), Uniform(0.f, maxG), Uniform(0.f, maxB), Uniform(minA, 1.f)};
}

std::int32_t Zarnith::RandomNumberLessValue(std::int32_t min, std::int32_t max, std::int32_t prohibedValue) {
  // A range holding nothing but the prohibited value would make the loop below endless.
  if (min == max && max == prohibedValue) return 0;
  std::int32_t value = UniformInt(min, max);
  while (value == prohibedValue) value = UniformInt(min, max);
  return value;
}

std::int32_t Zarnith::RandomNumberLessValues(std::int32_t min, std::int32_t max,
                                             const std::vector<std::int32_t>& prohibedValues) {
  if (min >= max) return 0;
  const auto prohibited = [&](std::int32_t v) {
    return std::find(prohibedValues.begin(), prohibedValues.end(), v) != prohibedValues.end();
  };
  bool anyAllowed = false;
  // The counter is 64 bits wide so that it can step past a max of 2147483647 without overflow.
  // Finding one allowed value is enough to know that the redrawing below can end.
  for (std::int64_t v = min; v <= max && !anyAllowed; ++v) anyAllowed = !prohibited(static_cast<std::int32_t>(v));
  if (!anyAllowed) {
    Debugger::LogError("The prohibed values list contains all number in the given range.");
    return 0;
  }
  std::int32_t value = UniformInt(min, max);
  while (prohibited(value)) value = UniformInt(min, max);
  return value;
}

engine::Color Zarnith::HexToColor(std::string_view hex) {
  std::string clean;
  clean.reserve(hex.size());
  for (char c : hex) {
    if (c != '#') clean += c;
  }
  std::string failure;
  int bytes[3] = {0, 0, 0};
  if (clean.size() < 6) {
    failure = "fewer than six hexadecimal digits";
  } else {
    // Stops at the first bad pair, so the log names that one. "#FF8000" yields 255, 128 and 0;
    // digits after the sixth are ignored and the alpha is always 1.
    for (int i = 0; i < 3 && failure.empty(); ++i) {
      const int high = HexDigit(clean[2 * i]);
      const int low = HexDigit(clean[2 * i + 1]);
      if (high < 0 || low < 0) {
        // Appended piece by piece: GCC 12 warns falsely on "'" + std::string.
        failure.append(1, '\'').append(clean, 2 * i, 2).append("' is not a hexadecimal byte");
      } else {
        bytes[i] = high * 16 + low;
      }
    }
  }
  if (!failure.empty()) {
    // The text goes in as an argument, so braces in it are not read as placeholders.
    Debugger::LogError("{0}", Instance(),
                       clean + " is not a hexadecimal color\n  at zarnith::Zarnith::HexToColor: " + failure);
    return engine::Color::black();
  }
  return {bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, 1.f};
}

// The steady clock is unaffected by changes to the system time. The result is cut to whole
// milliseconds, so 1.9 ms gives 1; a short task needs many iterations to show.
float Zarnith::TestPerformance(std::int32_t iteration, const Action& task) {
  const auto start = std::chrono::steady_clock::now();
  for (std::int32_t i = 0; i < iteration; ++i) task();
  const auto elapsed = std::chrono::steady_clock::now() - start;
  return static_cast<float>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace zarnith
