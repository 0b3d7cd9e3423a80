#include <benchmark/benchmark.h>

#include "../tests/common/scene_game.h"
#include "engine/render/render_module.h"
#include "four_line_clear.h"

namespace {

using game::testing::SceneGame;

// The timed part, a function of its own so that a profiler can pick it out (valgrind
// --tool=callgrind --toggle-collect='*PlayTheClear*').
[[gnu::noinline]] void PlayTheClear(SceneGame& scene) {
  scene.Drop(0, 4, 4);
  scene.engine.Advance(2.4);
}

// The frames of a 4-line clear, drawn headless at the window's size (540 × 960) by changed
// regions as the game draws: the pair dropped on (4, 4)-(4, 5), then 2.4 s of the clearing
// presentation (cells emptying, sparks, the score counting up), as the clear row of
// bench/compare.sh measures it in a window.
void BM_ClearFrames(benchmark::State& state) {
  game::testing::SceneOptions options;
  options.rendered = true;
  SceneGame scene(options);
  static_cast<engine::VirtualBackend&>(scene.engine.backend()).Resize({540, 960});
  bench::StartFourLineClearGame(scene);
  auto* render = scene.engine.GetModule<engine::RenderModule>();
  int cleared = 0, drawn = 0, inPart = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::SetUpFourLineClear(scene);
    scene.engine.Advance(1.0);  // the refilled tray settles; the screen rests
    const int drawnBefore = render->framesDrawn(), inPartBefore = render->framesDrawnInPart();
    state.ResumeTiming();
    PlayTheClear(scene);
    state.PauseTiming();
    cleared += scene.FilledCells().empty() ? 1 : 0;
    drawn += render->framesDrawn() - drawnBefore;
    inPart += render->framesDrawnInPart() - inPartBefore;
    state.ResumeTiming();
  }
  if (cleared != static_cast<int>(state.iterations())) state.SkipWithError("the four lines were not cleared");
  const auto perClear = [&](int count) { return static_cast<double>(count) / static_cast<double>(state.iterations()); };
  state.counters["frames drawn"] = perClear(drawn);
  state.counters["drawn in part"] = perClear(inPart);
}
BENCHMARK(BM_ClearFrames)->Unit(benchmark::kMillisecond);

}  // namespace
