#pragma once

#include <random>

namespace zarnith {

/// The random source of every random choice the framework makes: the running engine's
/// seeded one (so that a seeded run repeats itself), or a fixed-seed one without an engine.
[[nodiscard]] std::mt19937& RandomSource();

}  // namespace zarnith
