#pragma once

// Checks for programmer errors: a broken one prints where it is and aborts, so the fault
// shows where it happens and not frames later as a stray pointer. On in debug builds and in
// the sanitizer and fuzz builds (which define TESSARO_ASSERTS); in a release build the
// condition is compiled but never run.

namespace engine {
[[noreturn]] void AssertionFailed(const char* condition, const char* why, const char* file, int line);
}  // namespace engine

#if !defined(NDEBUG) || defined(TESSARO_ASSERTS)
#define TESSARO_ASSERTS_ON 1
#define TESSARO_ASSERT(condition, why) \
  ((condition) ? static_cast<void>(0) : ::engine::AssertionFailed(#condition, why, __FILE__, __LINE__))
#else
#define TESSARO_ASSERTS_ON 0
#define TESSARO_ASSERT(condition, why) static_cast<void>(sizeof(!(condition)))
#endif
