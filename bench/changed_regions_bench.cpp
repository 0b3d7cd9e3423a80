#include "engine/render/changed_regions.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace engine {
namespace {

// The frame pair of a clear in full swing, as the window draws it (540 × 960): a backdrop,
// 61 board cells and a tray panel that stay, and sparks that all move (a new key each) while
// some die, so the two lists differ in length and in most of their middle.
void BM_ChangedRegionsOfAClearFrame(benchmark::State& state) {
  const int sparks = static_cast<int>(state.range(0));
  std::vector<CallPrint> shown, now;
  auto call = [](std::uint64_t key, PixelBox box, bool exact) {
    CallPrint p;
    p.sends = p.key = key;
    p.box = box;
    p.clipExact = exact;
    return p;
  };
  for (auto* frame : {&shown, &now}) {
    frame->push_back(call(1, {0, 0, 540, 960}, true));
    for (int i = 0; i < 61; ++i) {
      const int x = 35 + (i % 9) * 52, y = 227 + (i / 9) * 45;
      frame->push_back(call(10 + static_cast<std::uint64_t>(i), {x, y, x + 54, y + 62}, true));
    }
    frame->push_back(call(100, {9, 710, 531, 862}, false));
  }
  for (int i = 0; i < sparks; ++i) {
    const int x = 100 + (i * 37) % 340, y = 220 + (i * 53) % 440;
    shown.push_back(call(1000 + static_cast<std::uint64_t>(i), {x, y, x + 6, y + 6}, false));
    if (i % 10 != 0) now.push_back(call(5000 + static_cast<std::uint64_t>(i), {x + 2, y + 3, x + 8, y + 9}, false));
  }
  ChangedRegions regions;
  std::vector<PixelBox> boxes;
  for (auto _ : state) {
    regions.Find(shown, now, boxes);
    benchmark::DoNotOptimize(boxes.data());
  }
  state.counters["boxes"] = static_cast<double>(boxes.size());
}
BENCHMARK(BM_ChangedRegionsOfAClearFrame)->Arg(40)->Arg(160)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
