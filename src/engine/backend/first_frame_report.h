#pragma once

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace engine {

/// Start-up timing for benchmarks: when the launcher puts its launch time (nanoseconds of
/// the real-time clock) in TESSARO_LAUNCH_NS, the first call prints to stderr how long the
/// program took from that moment to its first presented frame. Later calls do nothing.
/// Header-only and free of the engine, so the baseline programs report the same way.
inline void ReportFirstFrame() {
  static bool reported = false;
  if (reported) return;
  reported = true;
  const char* launched = std::getenv("TESSARO_LAUNCH_NS");
  if (!launched || !*launched) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const long long nowNs = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
  const long long launchNs = std::strtoll(launched, nullptr, 10);
  std::fprintf(stderr, "first frame presented %.2f ms after launch\n", static_cast<double>(nowNs - launchNs) / 1e6);
}

}  // namespace engine
