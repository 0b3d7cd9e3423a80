#include <benchmark/benchmark.h>

#include <chrono>

#include "four_line_clear.h"

namespace {

using game::testing::SceneGame;
using Clock = std::chrono::steady_clock;

// The game's own work for one placement with a 4-line clear, without what any frame costs.
// The placement is a routine that clears cell by cell over about a second of game time, so it
// cannot run without frames; each iteration therefore times the move's frames (the pair on
// (4, 4)-(4, 5) completing columns 4 and 5 and diagonals 8 and 9, through the pointer path,
// with the clearing, scoring, saving, refill and out-of-moves check) and then as many frames
// of the same scene at rest, and reports the difference. Nothing is drawn.
void BM_PlacementWithFourLineClearLogic(benchmark::State& state) {
  SceneGame scene;
  bench::StartFourLineClearGame(scene);
  constexpr double kMoveSeconds = 1.2;
  constexpr int kMoveFrames = 3 + 72;  // pick up, hover, drop; then 1.2 s at 60 fps
  double moveSeconds = 0, restSeconds = 0;
  int cleared = 0;
  for (auto _ : state) {
    bench::SetUpFourLineClear(scene);
    scene.engine.Step();
    const auto start = Clock::now();
    scene.Drop(0, 4, 4);
    scene.engine.Advance(kMoveSeconds);
    const auto moved = Clock::now();
    for (int i = 0; i < kMoveFrames; ++i) scene.engine.Step();
    const auto rested = Clock::now();
    const double move = std::chrono::duration<double>(moved - start).count();
    const double rest = std::chrono::duration<double>(rested - moved).count();
    moveSeconds += move;
    restSeconds += rest;
    state.SetIterationTime(std::max(0.0, move - rest));
    cleared += scene.FilledCells().empty() ? 1 : 0;
  }
  if (cleared != static_cast<int>(state.iterations())) state.SkipWithError("the four lines were not cleared");
  const double n = static_cast<double>(state.iterations());
  state.counters["move_frames_us"] = 1e6 * moveSeconds / n;
  state.counters["rest_frames_us"] = 1e6 * restSeconds / n;
}
BENCHMARK(BM_PlacementWithFourLineClearLogic)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
