/*
 * Picks the generator on each call; the static fallback continues its sequence between calls.
 */
#include "framework/core/random_source.h"

#include "engine/core/engine.h"

namespace zarnith {

std::mt19937& RandomSource() {
  if (engine::Engine* engine = engine::Engine::current()) return engine->random();
  static std::mt19937 fallback(1);
  return fallback;
}

}  // namespace zarnith
