/*
 * Steps small scene components frame by frame and compares the material value, rotation or scale
 * they leave behind with figures worked out from the elapsed time or the size of the view.
 * `MakeCamera` supplies the camera that the sky and the stretched sprite depend on. The last test
 * needs no scene and samples a texture directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../framework_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "framework/effects/auto_rotate.h"
#include "framework/effects/auto_stretch_sprite.h"
#include "framework/effects/blending_shader.h"
#include "framework/effects/skybox.h"
#include "framework/effects/skybox_rotater.h"

namespace zarnith {
namespace {

using testing::FrameworkTest;

class EffectsTest : public FrameworkTest {
 protected:
  engine::Camera* MakeCamera(float orthographicSize) {
    // The camera goes straight into the scene, so callers change its fields while it is already
    // live.
    engine::GameObject* object = engine.scene().CreateRoot("Main Camera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->orthographicSize = orthographicSize;
    return camera;
  }
};

TEST_F(EffectsTest, TheSkyAngleIsTheScaledTimeTimesTheRate) {
  engine::Camera* camera = MakeCamera(5.f);
  auto* sky = camera->gameObject()->AddComponent<Skybox>();
  sky->material = std::make_shared<Material>(nullptr);
  // The rotater sits on an object of its own, yet it must turn the material of the `Skybox` on the
  // camera.
  auto* rotater = engine.scene().CreateRoot("Sky")->AddComponent<SkyboxRotater>();
  rotater->RotationPerSecond = 10.f;
  rotater->rotate = true;
  // 45 frames of 0.1 s are 4.5 s, and at 10 degrees a second that gives 45.
  Frames(45, 0.1);
  EXPECT_NEAR(sky->material->GetFloat("_Rotation"), 45.f, 1e-3f);
  rotater->ToggleSkyboxRotation();
  Frames(10, 0.1);
  EXPECT_NEAR(sky->material->GetFloat("_Rotation"), 45.f, 1e-3f);
  // Turning it on again jumps to the angle of the current time.
  rotater->ToggleSkyboxRotation();
  Frames(1, 0.1);
  // The angle comes from total time, not from a running sum: 45 + 10 + 1 frames are 5.6 s, hence
  // 56. Adding up only the frames with rotation on would give 46.
  EXPECT_NEAR(sky->material->GetFloat("_Rotation"), 56.f, 1e-3f);
}

TEST_F(EffectsTest, AutoRotateTurnsByRateTimesSpeedTimesScaledTime) {
  engine::GameObject* object = engine.scene().CreateRoot("Spinner");
  auto* spin = object->AddComponent<AutoRotate>();
  spin->rotation = {0.f, 0.f, 90.f};
  spin->speed = 2.f;
  Frames(5, 0.1);
  // 90 degrees × speed 2 × 0.5 s = 90. At half the time scale the next five frames count as 0.25 s
  // and add 45.
  EXPECT_NEAR(object->transform().localRotation(), 90.f, 1e-3f);
  engine::Time::timeScale = 0.5f;
  Frames(5, 0.1);
  EXPECT_NEAR(object->transform().localRotation(), 135.f, 1e-3f);
  spin->rotate = false;
  Frames(5, 0.1);
  EXPECT_NEAR(object->transform().localRotation(), 135.f, 1e-3f);
}

TEST_F(EffectsTest, AStretchedSpriteFillsTheCameraView) {
  MakeCamera(5.f);
  auto object = std::make_unique<engine::GameObject>("Background", true);
  object->transform().sizeDelta = {2.f, 2.f};
  // An odd starting scale, to show that it is replaced and not multiplied; z also ends at 1.
  object->transform().SetLocalScale({7.f, 7.f, 7.f});
  object->AddComponent<engine::Image>();
  auto* stretch = object->AddComponent<AutoStretchSprite>();
  engine.scene().AddRoot(std::move(object));
  Frames(1);
  // 1080 × 1920 pixels: the view is 10 high and 5.625 wide.
  EXPECT_EQ(stretch->transform().localScale(), (engine::Vector3{2.8125f, 5.f, 1.f}));
  // The test sets neither reference, so the component must have found both itself.
  EXPECT_NE(stretch->spriteRenderer.get(), nullptr);
  EXPECT_EQ(stretch->mainCamera.get(), engine::Camera::main());
}

TEST_F(EffectsTest, AStretchedSpriteFollowsTheCameraOnlyWhenAskedTo) {
  engine::Camera* camera = MakeCamera(5.f);
  auto object = std::make_unique<engine::GameObject>("Background", true);
  object->transform().sizeDelta = {2.f, 2.f};
  object->AddComponent<engine::Image>();
  auto* stretch = object->AddComponent<AutoStretchSprite>();
  engine.scene().AddRoot(std::move(object));
  Frames(1);
  camera->orthographicSize = 10.f;
  Frames(2);
  // The stretch was done once at the start, so doubling the camera size leaves y at 5 until
  // `ExecuteOnUpdate` is set. The view is then 20 high and 11.25 wide, which halves to 10 and
  // 5.625.
  EXPECT_EQ(stretch->transform().localScale().y, 5.f);
  stretch->ExecuteOnUpdate = true;
  Frames(2);
  EXPECT_EQ(stretch->transform().localScale(), (engine::Vector3{5.625f, 10.f, 1.f}));
}

TEST_F(EffectsTest, WithoutASpriteTheStretchDoesNothing) {
  MakeCamera(5.f);
  engine::GameObject* object = engine.scene().CreateRoot("Bare", true);
  object->transform().SetLocalScale({3.f, 3.f, 3.f});
  // Updating is switched on so that the missing image is met in every frame, not just at the
  // start.
  object->AddComponent<AutoStretchSprite>()->ExecuteOnUpdate = true;
  Frames(3);
  EXPECT_EQ(object->transform().localScale(), (engine::Vector3{3.f, 3.f, 3.f}));
}

TEST(BlendingShaderSample, FiltersBetweenPixelsAndRepeats) {
  engine::Texture2D texture;
  texture.width = 2;
  texture.height = 1;
  texture.format = engine::Texture2D::Format::RGB24;
  texture.pixels = {0, 0, 0, 255, 255, 255};
  // In a texture two pixels wide the centres lie at 0.25 and 0.75, where the pure colours appear.
  // 0.5 is half way and mixes them equally, and 1.25 wraps round to 0.25. The format has no alpha,
  // so alpha reads as 1.
  EXPECT_FLOAT_EQ(BlendingShader::Sample(texture, 0.25f, 0.5f).r, 0.f);
  EXPECT_FLOAT_EQ(BlendingShader::Sample(texture, 0.75f, 0.5f).r, 1.f);
  EXPECT_FLOAT_EQ(BlendingShader::Sample(texture, 0.5f, 0.5f).r, 0.5f);
  EXPECT_FLOAT_EQ(BlendingShader::Sample(texture, 1.25f, 0.5f).r, 0.f);
  EXPECT_FLOAT_EQ(BlendingShader::Sample(texture, 0.5f, 0.5f).a, 1.f);
}

}  // namespace
}  // namespace zarnith
