#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/scene/game_commands.h"
#include "app/scene/game_scene.h"
#include "engine/core/engine.h"
#include "engine/engine_factory.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/render_module.h"

namespace {

// The real game scene, headless on an in-memory store, with a new plain game settled for a
// second; null (the benchmark skipped) when the game cannot open.
std::unique_ptr<engine::Engine> RestingGame(benchmark::State& state, engine::ScreenSize size, bool render) {
  auto engine =
      engine::CreateEngine({.headless = true, .size = size, .seed = 1, .silentAudio = true, .render = render});
  engine::PlayerPrefs::UseMemory();
  engine::PlayerPrefs::DeleteAll();
  app::BuildGameScene(engine->scene(), {.music = false});
  std::string error;
  if (!app::StartModeFromCommandLine("hex", error)) {
    state.SkipWithError(error.c_str());
    return nullptr;
  }
  engine->Advance(1.0);
  return engine;
}

// One headless frame of the real game scene on a resting board (a new plain game, the tray
// settled), drawn by the software renderer at the window's size: 540 × 960 is the window the
// game opens, 1080 × 1920 the canvas's own size.
void BM_GameSceneFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  auto engine = RestingGame(state, {width, width * 16 / 9}, true);
  if (!engine) return;
  auto* render = engine->GetModule<engine::RenderModule>();
  render->redrawEveryFrame = state.range(1) != 0;
  for (auto _ : state) engine->Step();
  state.counters["frames drawn"] = static_cast<double>(render->framesDrawn());
  state.counters["frames kept"] = static_cast<double>(render->framesKept());
}
// Second argument 1: drawn every frame; 0: as the game runs, a resting screen kept as it is.
BENCHMARK(BM_GameSceneFrame)->Args({540, 1})->Args({1080, 1})->Args({540, 0})->Unit(benchmark::kMillisecond);

// The same frame without drawing: what the scene's components cost each frame at rest.
void BM_GameSceneFrameWithoutDrawing(benchmark::State& state) {
  auto engine = RestingGame(state, {540, 960}, false);
  if (!engine) return;
  for (auto _ : state) engine->Step();
}
BENCHMARK(BM_GameSceneFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
