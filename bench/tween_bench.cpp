#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/tween/tween_module.h"
#include "engine/tween/tweens.h"

namespace {

// One frame of the tween phase with 1000 tweens running: a mix of local x, scale and value
// tweens, as a busy board with a tray slide, shrinking copies and the time bar would have.
void BM_AdvanceThousandTweensOneFrame(benchmark::State& state) {
  engine::Engine engine{std::make_unique<engine::VirtualBackend>()};
  auto* module = engine.AddModule(std::make_unique<engine::TweenModule>());
  float sink = 0.f;
  for (int i = 0; i < 1000; ++i) {
    engine::GameObject* object = engine.scene().CreateRoot("Tweened");
    // Long enough never to finish while the benchmark runs.
    constexpr float kDuration = 1e7f;
    switch (i % 3) {
      case 0: engine::Tweens::MoveLocalX(object, 500.f, kDuration).SetEase(engine::Ease::OutBack); break;
      case 1: engine::Tweens::Scale(object, {0.f, 0.f, 1.f}, kDuration); break;
      default: engine::Tweens::Value(object, 0.f, 1.f, kDuration).OnUpdate([&sink](float v) { sink += v; }); break;
    }
  }
  engine.Step();  // a frame after the tweens were made, so each pass below advances them
  for (auto _ : state) {
    module->OnTweens(engine);
    benchmark::DoNotOptimize(sink);
  }
  if (module->liveCount() != 1000) state.SkipWithError("tweens finished during the run");
}
BENCHMARK(BM_AdvanceThousandTweensOneFrame);

}  // namespace
