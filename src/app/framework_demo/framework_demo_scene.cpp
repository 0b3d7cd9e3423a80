/*
 * Assembles the demo scene entirely in code, computing its two glass textures pixel by pixel and
 * painting its hexagon instead of loading files. The builder adds the camera and event system
 * first, then fills a canvas tree and hands it to the scene as the last step. The helpers create
 * objects under a parent that owns them and use the raw pointers they get back just to connect
 * components, such as a timer to its bar and label or the burst to its status text.
 */
#include "app/framework_demo/framework_demo_scene.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "app/framework_demo/demo_burst.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_canvas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/effects/auto_rotate.h"
#include "framework/effects/blending_effect.h"
#include "framework/effects/blending_shader.h"
#include "framework/ui/timer.h"
#include "framework/ui/toast.h"

namespace app {
namespace {

// Both glass textures use this size, a quarter of the 1080 × 1920 reference each way, so pane and
// ripple coordinates refer to the same places.
constexpr int kTextureWidth = 270;
constexpr int kTextureHeight = 480;

// Clamps before scaling, so values outside 0 to 1 saturate instead of wrapping; 0.5 becomes 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(engine::Clamp01(v) * 255.f)); }

// The glass pane: a pale blue rounded panel over the lower part of the picture, its alpha
// falling off softly at the edges (the edge sharpness hardens it).
std::shared_ptr<engine::Texture2D> PaneTexture() {
  auto texture = std::make_shared<engine::Texture2D>();
  texture->width = kTextureWidth;
  texture->height = kTextureHeight;
  texture->format = engine::Texture2D::Format::RGBA32;
  texture->pixels.resize(static_cast<std::size_t>(kTextureWidth * kTextureHeight * 4));
  const engine::Rect pane{20.f, 300.f, 230.f, 160.f};
  const float radius = 24.f;
  for (int y = 0; y < kTextureHeight; ++y) {
    for (int x = 0; x < kTextureWidth; ++x) {
      // Distance outside the rounded rectangle (negative inside).
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      // Measured from an inner rectangle of half-size 91 by 56, the pane shrunk by its corner
      // radius. Both distances are zero inside it, and taking the radius off their combined length
      // rounds the corners.
      const float dx = std::max(std::fabs(px - pane.center().x) - (pane.width / 2 - radius), 0.f);
      const float dy = std::max(std::fabs(py - pane.center().y) - (pane.height / 2 - radius), 0.f);
      const float outside = std::sqrt(dx * dx + dy * dy) - radius;
      // The fade is 8 pixels wide and centred on the outline: 4 pixels inside is opaque, the
      // outline itself 0.5, and 4 pixels outside clear. The pixel at x 250, y 380 lies 0.5
      // outside, so its alpha is 0.4375, stored as 112.
      const float alpha = engine::Clamp01(0.5f - outside / 8.f);
      // Brightens from 0.85 at the pane's top edge to 1 at its bottom.
      const float shade = 0.85f + 0.15f * (py - pane.y) / pane.height;
      std::uint8_t* out = &texture->pixels[static_cast<std::size_t>((y * kTextureWidth + x) * 4)];
      out[0] = Byte(0.55f * shade);
      out[1] = Byte(0.82f * shade);
      out[2] = Byte(1.f * shade);
      out[3] = Byte(alpha);
    }
  }
  return texture;
}

// Ripples: normals of circular waves about a point below the pane's centre.
std::shared_ptr<engine::Texture2D> RippleNormals() {
  auto texture = std::make_shared<engine::Texture2D>();
  texture->width = kTextureWidth;
  texture->height = kTextureHeight;
  texture->format = engine::Texture2D::Format::RGB24;
  texture->pixels.resize(static_cast<std::size_t>(kTextureWidth * kTextureHeight * 3));
  const engine::Vector2 centre{135.f, 420.f};
  const float wavelength = 22.f;
  for (int y = 0; y < kTextureHeight; ++y) {
    for (int x = 0; x < kTextureWidth; ++x) {
      // Rows count downwards while the normal's y points up, hence the swapped subtraction.
      const engine::Vector2 d{static_cast<float>(x) - centre.x, centre.y - static_cast<float>(y)};
      // The pixel at 135, 420 is exactly the centre, where the length is zero; the floor keeps the
      // divisions below from giving NaN.
      const float r = std::max(d.Length(), 1e-3f);
      // One full wave every 22 pixels: the slope is 0.6 at r = 22 and -0.6 at r = 11.
      const float slope = 0.6f * std::cos(2.f * std::numbers::pi_v<float> * r / wavelength);
      std::uint8_t* out = &texture->pixels[static_cast<std::size_t>((y * kTextureWidth + x) * 3)];
      // Maps -1 to 1 onto 0 to 1, so a flat spot stores 128. Directly right of the centre at r =
      // 22 the red value is 0.5 + 0.3 = 0.8, stored as 204.
      out[0] = Byte(0.5f + 0.5f * slope * d.x / r);
      out[1] = Byte(0.5f + 0.5f * slope * d.y / r);
      out[2] = 255;
    }
  }
  return texture;
}

// Registered by name like the spark sprite, so building the scene again reuses the painted
// hexagon.
engine::SpritePtr HexSprite() {
  constexpr const char* kName = "FrameworkDemo/Hex";
  if (engine::SpriteLibrary::Has(kName)) return engine::SpriteLibrary::Find(kName);
  engine::SpriteCanvas canvas(160, 160);
  canvas.FillPolygon(engine::SpriteCanvas::Hexagon({80.f, 80.f}, 76.f),
                     engine::Paint::VerticalGradient(engine::Color::FromBytes(255, 214, 102),
                                                     engine::Color::FromBytes(230, 120, 40), 0.f, 160.f));
  canvas.StrokePolygon(engine::SpriteCanvas::Hexagon({80.f, 80.f}, 70.f), 6.f, engine::Color::FromBytes(255, 245, 210));
  engine::SpritePtr sprite = canvas.ToSprite(kName);
  engine::SpriteLibrary::Register(sprite);
  return sprite;
}

// The position is an offset from the parent's centre, with y upwards. The parent owns the new
// object, so the returned label is valid only as long as that object lives.
engine::Text* AddText(engine::GameObject& parent, const char* name, const char* text, engine::Vector2 at,
                      engine::Vector2 size, int fontSize, engine::Color colour) {
  engine::GameObject* object = parent.CreateChild(name);
  object->transform().Place({0.5f, 0.5f}, at, size);
  auto* label = object->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = colour;
  return label;
}

void AddCamera(engine::Scene& scene) {
  auto object = std::make_unique<engine::GameObject>("Main Camera");
  auto* camera = object->AddComponent<engine::Camera>();
  camera->backgroundColor = engine::Color::FromBytes(16, 20, 36);
  auto* blend = object->AddComponent<zarnith::BlendingEffect>();
  // The pane's alpha shapes the glass and the normals bend what is behind it, so moving the pane
  // in one texture means moving the wave centre in the other.
  blend->mainTexture = PaneTexture();
  blend->normalTexture = RippleNormals();
  blend->shader = zarnith::BlendingShader::Get();
  blend->amount = 0.85f;
  blend->seethroughness = 0.65f;
  blend->distortion = 0.035f;
  blend->edgeSharpness = 2.f;
  scene.AddRoot(std::move(object));
}

// The countdown bar: a dark track, a filling bar that turns from green to red for its last
// quarter, the seconds above it; it restarts itself and says so with a toast.
void AddTimerBar(engine::GameObject& canvas) {
  engine::GameObject* bar = canvas.CreateChild("TimerBar");
  bar->transform().Place({0.5f, 0.5f}, {0.f, 560.f}, {900.f, 70.f});
  auto* track = bar->AddComponent<engine::Image>();
  track->color = engine::Color::FromBytes(40, 46, 70);
  engine::GameObject* fillObject = bar->CreateChild("Fill");
  // Inset by 6 on each side, so the dark track stays visible as a frame around the fill.
  fillObject->transform().Stretch(6.f);
  auto* fill = fillObject->AddComponent<engine::Image>();
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  // Centred 80 above a bar 70 high, the 70-high text starts 10 units clear of the bar's top edge.
  engine::Text* seconds =
      AddText(*bar, "Seconds", "0", {0.f, 80.f}, {900.f, 70.f}, 48, engine::Color::FromBytes(230, 236, 255));
  AddText(*bar, "Caption", "Timer: 6 s, restarts by itself", {0.f, -75.f}, {900.f, 50.f}, 30,
          engine::Color::FromBytes(150, 160, 200));

  auto* timer = bar->AddComponent<zarnith::Timer>();
  timer->progressBar = fill;
  timer->label = seconds;
  // The caption above spells out this duration, so the two change together.
  timer->maxValue = 6.f;
  timer->startOnAwake = true;
  timer->autoRestart = true;
  timer->startsColor = engine::Color::FromBytes(90, 220, 120);
  timer->endsColor = engine::Color::FromBytes(240, 80, 70);
  // Captures nothing, so it can run long after this function has returned.
  timer->onEnd = [] { zarnith::Toast::MakeText("Time bar restarted", 2.f, zarnith::Position::BottomCenter); };
}

void AddBurst(engine::GameObject& canvas) {
  engine::GameObject* emitter = canvas.CreateChild("Burst");
  emitter->transform().Place({0.5f, 0.5f}, {0.f, -120.f}, {150.f, 150.f});
  emitter->AddComponent<engine::Image>()->sprite = HexSprite();
  auto* spin = emitter->AddComponent<zarnith::AutoRotate>();
  // Turning about z alone keeps the flat hexagon facing the viewer.
  spin->rotation = {0.f, 0.f, 45.f};
  auto* burst = emitter->AddComponent<DemoBurst>();
  // The label hangs from the canvas, not the emitter, or it would turn with the hexagon. It starts
  // empty, and DemoBurst writes the text on each update.
  burst->status =
      AddText(canvas, "PoolStatus", "", {0.f, 300.f}, {1000.f, 50.f}, 30, engine::Color::FromBytes(200, 210, 240));
}

}  // namespace

void BuildFrameworkDemoScene(engine::Scene& scene) {
  AddCamera(scene);
  scene.CreateRoot("EventSystem")->AddComponent<engine::EventSystem>();
  auto canvas = std::make_unique<engine::GameObject>("Canvas", true);
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();
  AddText(*canvas, "Title", "ZarnithEngine", {0.f, 820.f}, {1000.f, 110.f}, 84,
          engine::Color::FromBytes(255, 214, 102));
  AddText(*canvas, "Subtitle", "framework demo", {0.f, 730.f}, {1000.f, 60.f}, 40,
          engine::Color::FromBytes(170, 180, 220));
  AddTimerBar(*canvas);
  AddBurst(*canvas);
  // At -640 the label's centre is 1600 units below the top of the 1920-high reference, which is
  // texture row 400, within the pane's rows 300 to 460. Moving either one alone can take the text
  // out from behind the glass.
  AddText(*canvas, "GlassLabel", "seen through rippled glass", {0.f, -640.f}, {1000.f, 90.f}, 56,
          engine::Color::FromBytes(255, 255, 255));
  // Ownership passes to the scene here and `canvas` becomes null, so anything added to it must
  // come before this line.
  scene.AddRoot(std::move(canvas));
}

}  // namespace app
