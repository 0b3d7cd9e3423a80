#include "app/assets/mode_pictures.h"
#include "engine/render/sprite_canvas.h"

#include <benchmark/benchmark.h>

#include <utility>

namespace {

// The largest picture the first screen shows, painted from its shapes (every call a fresh
// sprite, so each pass paints it whole).
void BM_PaintModePicture(benchmark::State& state) {
  for (auto _ : state) {
    engine::SpritePtr picture = app::ModePictures::Hex("Bench/Hex");
    benchmark::DoNotOptimize(std::as_const(*picture).pixels().data());
  }
}
BENCHMARK(BM_PaintModePicture)->Unit(benchmark::kMillisecond);

// One large anti-aliased hexagon: the span fill alone.
void BM_FillLargeHexagon(benchmark::State& state) {
  for (auto _ : state) {
    engine::SpriteCanvas canvas(512, 512);
    canvas.FillPolygon(engine::SpriteCanvas::Hexagon({256.f, 256.f}, 250.f), engine::Color::white());
    benchmark::DoNotOptimize(canvas.GetPixel(256, 256));
  }
}
BENCHMARK(BM_FillLargeHexagon)->Unit(benchmark::kMillisecond);

}  // namespace
