/*
 * Builds one fixed scene of overlapping images and labels under a canvas, steps it once untimed,
 * then times further steps of the same engine. Nothing in the scene changes between steps, so the
 * render module is told to redraw each frame; otherwise a resting screen could be kept and the
 * drawing would go unmeasured.
 */
#include "engine/backend/headless_backend.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "engine/render/sprite_canvas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace engine {
namespace {

// One headless frame of a board-sized interface: 300 sprite images (a few sliced, rotated
// or filled) and a handful of labels, on a 1080 × 1920 software surface.
void BM_HeadlessFrameOf300Images(benchmark::State& state) {
  Engine engine(std::make_unique<HeadlessBackend>(ScreenSize{1080, 1920}));
  auto* render = engine.AddModule(std::make_unique<RenderModule>());
  render->redrawEveryFrame = true;  // the drawing itself is measured
  Camera* camera = engine.scene().CreateRoot("Main Camera")->AddComponent<Camera>();
  camera->orthographicSize = 960;
  GameObject* canvas = engine.scene().CreateRoot("Canvas", true);
  canvas->AddComponent<Canvas>();
  canvas->transform().sizeDelta = {1080, 1920};

  SpriteCanvas hex(128, 128);
  hex.FillPolygon(SpriteCanvas::Hexagon({64, 64}, 60), Color::white());
  SpritePtr cell = hex.ToSprite("Bench/Cell");
  SpriteCanvas panel(48, 48);
  panel.FillRoundedRect({0, 0, 48, 48}, 16, Color::white());
  SpritePtr frame = panel.ToSprite("Bench/Panel");
  // The borders match the 16-pixel corner radius, so the 48-pixel panel divides into three bands
  // of 16 and the rounded corners lie wholly inside the border.
  frame->borderLeft = frame->borderRight = frame->borderTop = frame->borderBottom = 16;

  for (int i = 0; i < 300; ++i) {
    GameObject* object = canvas->CreateChild("Image");
    // A grid of 15 columns and 20 rows centred on the canvas: x runs from -490 to 490 and y from
    // -855 to 855. The steps of 70 and 90 are smaller than the 96-unit images, so neighbours
    // overlap.
    object->transform().Place(
        {0.5f, 0.5f}, {static_cast<float>(i % 15) * 70.f - 490.f, static_cast<float>(i / 15) * 90.f - 855.f}, {96, 96});
    auto* image = object->AddComponent<Image>();
    image->sprite = i % 10 == 0 ? frame : cell;
    // Of each ten images one is sliced, one filled and eight simple. The rotation below takes
    // multiples of 4, so it reaches some sliced images (0, 20, 40) but no filled one, whose index
    // is odd.
    image->type = i % 10 == 0 ? Image::Type::Sliced : (i % 10 == 5 ? Image::Type::Filled : Image::Type::Simple);
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillAmount = 0.7f;
    image->color = Color{0.2f + static_cast<float>(i % 7) * 0.1f, 0.5f, 0.9f, i % 3 == 0 ? 0.8f : 1.f};
    if (i % 4 == 0) object->transform().SetLocalRotation(static_cast<float>(i));
  }
  for (int i = 0; i < 6; ++i) {
    GameObject* label = canvas->CreateChild("Label");
    label->transform().Place({0.5f, 0.5f}, {0, 700.f - static_cast<float>(i) * 40.f}, {800, 60});
    auto* text = label->AddComponent<Text>();
    text->text = "Score 12345";
    text->fontSize = 48;
  }
  engine.Step();  // uploads sprites and lays texts out once
  for (auto _ : state) engine.Step();
  // A total for this engine, so it takes in the untimed first step as well.
  state.counters["frames"] = render->framesDrawn();
}
BENCHMARK(BM_HeadlessFrameOf300Images)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
