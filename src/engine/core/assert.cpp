#include "engine/core/assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void AssertionFailed(const char* condition, const char* why, const char* file, int line) {
  // Straight to stderr: the logger may be the very thing that is broken.
  std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", file, line, condition, why);
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine
