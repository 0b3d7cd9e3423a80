#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

/// Counts the changes to what the scenes hold and how: objects made, moved, reordered,
/// shown, hidden or destroyed; components added, removed, enabled or disabled. A cache of a
/// hierarchy walk (the pointer's hit-test) is good for as long as the count stays what it was
/// when the cache was built. Atomic only so that a scene built on another thread (a test's)
/// counts too.
class HierarchyVersion {
 public:
  [[nodiscard]] static std::uint64_t now() { return count_.load(std::memory_order_relaxed); }
  static void Changed() { count_.fetch_add(1, std::memory_order_relaxed); }

 private:
  static inline std::atomic<std::uint64_t> count_{0};
};

}  // namespace engine
