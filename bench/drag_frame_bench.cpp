#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/scene/game_commands.h"
#include "app/scene/game_scene.h"
#include "app/script_runner.h"
#include "engine/core/engine.h"
#include "engine/engine_factory.h"
#include "engine/platform/player_prefs.h"
#include "engine/render/render_module.h"
#include "game/board/hex_tray_manager.h"

namespace {

// One uncapped headless frame of a piece being dragged: the pointer moves every frame, back
// and forth over the board, so the piece and the hint cells under it change each frame.
// First argument: the window's width (height 16:9); second: 1 drawn by changed regions, as
// the game draws, 0 drawn whole.
void BM_DragFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  auto engine = engine::CreateEngine(
      {.headless = true, .size = {width, width * 16 / 9}, .seed = 1, .silentAudio = true, .render = true});
  engine::PlayerPrefs::UseMemory();
  engine::PlayerPrefs::DeleteAll();
  app::BuildGameScene(engine->scene(), {.music = false});
  std::string error;
  if (!app::StartModeFromCommandLine("hex", error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine->Advance(1.0);
  auto* render = engine->GetModule<engine::RenderModule>();
  render->redrawWhole = state.range(1) == 0;
  app::ScriptRunner runner(*engine, static_cast<engine::VirtualBackend&>(engine->backend()));
  engine::GameObject* piece = game::HexTrayManager::instance->PieceIn(1);
  if (!piece) {
    state.SkipWithError("no piece in the tray");
    return;
  }
  const engine::Vector2 from = runner.CanvasPointOf(*piece);
  runner.Press(from);
  runner.Frame();
  int step = 0;
  for (auto _ : state) {
    // 60 frames up over the board and 60 back down.
    const int phase = step++ % 120;
    const float along = static_cast<float>(phase < 60 ? phase : 120 - phase);
    runner.Move({from.x + (along - 30.f) * 6.f, from.y - 200.f - along * 12.f});
    engine->Step();
  }
  state.counters["drawn in part"] = static_cast<double>(render->framesDrawnInPart());
  state.counters["drawn"] = static_cast<double>(render->framesDrawn());
}
BENCHMARK(BM_DragFrame)
    ->Args({1080, 1})
    ->Args({1080, 0})
    ->Args({2160, 1})
    ->Args({2160, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
