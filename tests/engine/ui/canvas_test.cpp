/*
 * Checks how the canvas scaler and the camera fit the same screen, and how canvas groups combine.
 * The scaling test runs once per screen: it builds an engine of that size, steps it so the scaler
 * takes effect, then compares canvas size, camera size and coordinate conversions. The remaining
 * tests cover which camera is main, render targets, camera position and reading pixels into a
 * texture. Screen y counts down from the top while world y counts up, which explains the signs in
 * the expected corners.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system_module.h"

namespace engine {
namespace {

// One row of the scaling test: a screen in pixels, the match setting (0 follows the width, 1 the
// height), the expected pixels per canvas unit, and the expected canvas size, which is the screen
// divided by that scale.
struct ScreenCase {
  ScreenSize screen;
  float match;
  float scale;
  Vector2 canvasSize;
};

// Holds no engine of its own, because the screen size comes from the parameter and is needed when
// the backend is made.
class CanvasScalerTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasScalerTest, CanvasAndCameraFitTheScreen) {
  const ScreenCase c = GetParam();
  Engine engine(std::make_unique<VirtualBackend>(c.screen));
  engine.AddModule(std::make_unique<EventSystemModule>());
  auto* camera = engine.scene().CreateRoot("Main Camera")->AddComponent<Camera>();
  GameObject* canvas = engine.scene().CreateRoot("Canvas", true);
  canvas->transform().SetAnchoredPosition({30, 40});  // the scaler centres it again
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->matchWidthOrHeight = c.match;
  // The scaler does its work during a frame; the size, position and camera values below are read
  // only after it.
  engine.Step();

  // First the calculation for a given size, then the factor the scaler is really using. The two
  // must agree.
  EXPECT_NEAR(scaler->ScaleFactor(static_cast<float>(c.screen.width), static_cast<float>(c.screen.height)), c.scale,
              1e-4f);
  EXPECT_NEAR(scaler->scaleFactor(), c.scale, 1e-4f);
  EXPECT_NEAR(canvas->transform().size().x, c.canvasSize.x, 0.05f);
  EXPECT_NEAR(canvas->transform().size().y, c.canvasSize.y, 0.05f);
  EXPECT_EQ(canvas->transform().position().xy(), Vector2(0, 0));
  // The orthographic size is half the visible height, so a canvas 2400 high needs 1200 for one
  // canvas unit to match one world unit.
  EXPECT_NEAR(camera->orthographicSize, c.canvasSize.y / 2, 0.05f);

  // The screen's corners are the canvas's corners.
  const Vector3 topLeft = camera->ScreenToWorldPoint({0, 0, 0});
  EXPECT_NEAR(topLeft.x, -c.canvasSize.x / 2, 0.05f);
  EXPECT_NEAR(topLeft.y, c.canvasSize.y / 2, 0.05f);
  const Vector3 centre = camera->ScreenToWorldPoint({c.screen.width / 2.f, c.screen.height / 2.f, 0});
  EXPECT_NEAR(centre.x, 0.f, 1e-3f);
  EXPECT_NEAR(centre.y, 0.f, 1e-3f);

  // Screen to world and back lands on the same pixel.
  for (const Vector3 p : {Vector3{0, 0, 0}, Vector3{123.5f, 987.25f, 0}, Vector3{1000, 17, 5}}) {
    const Vector3 back = camera->WorldToScreenPoint(camera->ScreenToWorldPoint(p));
    EXPECT_NEAR(back.x, p.x, 1e-2f);
    EXPECT_NEAR(back.y, p.y, 1e-2f);
    EXPECT_NEAR(back.z, p.z, 1e-4f);
  }
}

// The reference size behind these rows is 1080 x 1920. The scale is the width ratio to the power
// (1 - match) times the height ratio to the power match. In the last row that is 2^0.5 x 1^0.5 =
// 1.414, where an average would give 1.5.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerTest,
                         ::testing::Values(
                             // A tall phone matched by width: the canvas grows taller than the reference.
                             ScreenCase{{1080, 2400}, 0.f, 1.f, {1080, 2400}},
                             // A tablet matched by height: the canvas grows wider.
                             ScreenCase{{1536, 2048}, 1.f, 2048.f / 1920.f, {1440, 1920}},
                             // The same tablet matched by width, for contrast.
                             ScreenCase{{1536, 2048}, 0.f, 1536.f / 1080.f, {1080, 2048.f * 1080.f / 1536.f}},
                             // Half-way: the geometric mean of the two ratios (2 and 1), not their average.
                             ScreenCase{
                                 {2160, 1920}, 0.5f, std::sqrt(2.f), {2160 / std::sqrt(2.f), 1920 / std::sqrt(2.f)}}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                           const ScreenCase& c = info.param;
                           // Test names must be unique and may not contain a dot, so the match
                           // goes in as a whole percentage. It also keeps the two 1536 x 2048 rows
                           // apart.
                           return std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height) + "_match" +
                                  std::to_string(static_cast<int>(c.match * 100));
                         });

TEST(CanvasGroupTest, AlphaMultipliesAndGatesCombineDownTheTree) {
  Engine engine(std::make_unique<VirtualBackend>());
  GameObject* canvas = engine.scene().CreateRoot("Canvas", true);
  GameObject* window = canvas->CreateChild("Window");
  GameObject* panel = window->CreateChild("Panel");
  GameObject* label = panel->CreateChild("Label");
  auto* outer = window->AddComponent<CanvasGroup>();
  auto* inner = panel->AddComponent<CanvasGroup>();
  outer->alpha = 0.5f;
  inner->alpha = 0.4f;
  // 0.5 x 0.4 = 0.2. Both groups above the label count, while the canvas, with no group on it or
  // above it, stays at 1.
  EXPECT_FLOAT_EQ(EffectiveAlpha(*label), 0.2f);
  EXPECT_FLOAT_EQ(EffectiveAlpha(*window), 0.5f);
  EXPECT_FLOAT_EQ(EffectiveAlpha(*canvas), 1.f);
  inner->SetEnabled(false);  // a disabled group has no say
  EXPECT_FLOAT_EQ(EffectiveAlpha(*label), 0.5f);
  inner->SetEnabled(true);

  EXPECT_TRUE(GroupsAllowRaycasts(*label));
  EXPECT_TRUE(GroupsAllowInteraction(*label));
  // Each gate is closed by a different group, the outer one for raycasts and the inner one for
  // interaction. The label lies below both, so one refusal anywhere above it is enough.
  outer->blocksRaycasts = false;
  inner->interactable = false;
  EXPECT_FALSE(GroupsAllowRaycasts(*label));
  EXPECT_FALSE(GroupsAllowInteraction(*label));
  EXPECT_TRUE(GroupsAllowInteraction(*window)) << "a group gates only what is below it";
}

TEST(CameraTest, FirstAwakeCameraIsMainUntilDestroyed) {
  Engine engine(std::make_unique<VirtualBackend>());
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject* first = engine.scene().CreateRoot("First");
  auto* a = first->AddComponent<Camera>();
  auto* b = engine.scene().CreateRoot("Second")->AddComponent<Camera>();
  // No step has run yet: a camera becomes main as soon as it is added, and a second one does not
  // take over.
  EXPECT_EQ(Camera::main(), a);
  engine.scene().Destroy(b->gameObject());
  // Destruction takes effect only at the end of a frame, so the step has to come before the check.
  engine.Step();
  EXPECT_EQ(Camera::main(), a) << "destroying another camera leaves main alone";
  engine.scene().Destroy(first);
  engine.Step();
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST(CameraTest, TargetTextureSetsThePixelSizeAndRenderCallsTheHook) {
  Engine engine(std::make_unique<VirtualBackend>(ScreenSize{1080, 1920}));
  auto* camera = engine.scene().CreateRoot("Main Camera")->AddComponent<Camera>();
  camera->orthographicSize = 960;
  EXPECT_EQ(camera->pixelWidth(), 1080);
  // The target is half the screen in both directions, so the pixel size shows which of the two the
  // camera uses.
  camera->targetTexture = std::make_shared<RenderTexture>(RenderTexture{540, 960, 24, {}});
  EXPECT_EQ(camera->pixelWidth(), 540);
  EXPECT_EQ(camera->pixelHeight(), 960);
  const Vector3 world = camera->ScreenToWorldPoint({0, 0, 0});
  // Half the height is 960 world units, and half the width follows from the target's shape: 960 x
  // 540 / 960 = 540.
  EXPECT_NEAR(world.x, -540.f, 1e-3f);
  EXPECT_NEAR(world.y, 960.f, 1e-3f);

  camera->Render();  // no renderer: nothing happens
  int renders = 0;
  Camera::renderHook = [&](Camera& c) {
    EXPECT_EQ(&c, camera);
    ++renders;
  };
  camera->Render();
  // The hook is static and captures locals of this test, so it must be cleared before they go out
  // of scope.
  Camera::renderHook = nullptr;
  EXPECT_EQ(renders, 1);
}

TEST(CameraTest, CameraPositionShiftsTheView) {
  Engine engine(std::make_unique<VirtualBackend>(ScreenSize{1000, 1000}));
  GameObject* eye = engine.scene().CreateRoot("Main Camera");
  eye->transform().SetPosition({100, -50, -10});
  auto* camera = eye->AddComponent<Camera>();
  camera->orthographicSize = 250;  // half a world unit per pixel
  // The middle pixel looks along the camera's own position. The depth of 10 is measured from the
  // camera, so z is -10 + 10 = 0.
  const Vector3 w = camera->ScreenToWorldPoint({500, 500, 10});
  EXPECT_NEAR(w.x, 100.f, 1e-3f);
  EXPECT_NEAR(w.y, -50.f, 1e-3f);
  EXPECT_NEAR(w.z, 0.f, 1e-3f);
  const Vector3 corner = camera->ScreenToWorldPoint({1000, 0, 0});
  // The corner is 500 pixels, or 250 units, from the middle: 100 + 250 = 350 across and -50 + 250
  // = 200 up.
  EXPECT_NEAR(corner.x, 350.f, 1e-3f);
  EXPECT_NEAR(corner.y, 200.f, 1e-3f);
}

TEST(TextureTest, ReadPixelsDropsAlphaForRgb) {
  RenderTexture source{2, 1, 0, {1, 2, 3, 4, 5, 6, 7, 8}};
  Texture2D rgb;
  rgb.ReadPixels(source);
  // The source holds two pixels of four bytes each; the fourth byte of each, 4 and 8, is left out.
  EXPECT_EQ(rgb.pixels, (std::vector<std::uint8_t>{1, 2, 3, 5, 6, 7}));
  Texture2D rgba;
  // The format is set before reading, since it decides how many bytes are kept per pixel. With
  // RGBA32 the source is copied unchanged.
  rgba.format = Texture2D::Format::RGBA32;
  rgba.ReadPixels(source);
  EXPECT_EQ(rgba.pixels, source.rgba);
  EXPECT_EQ(rgba.width, 2);
}

}  // namespace
}  // namespace engine
