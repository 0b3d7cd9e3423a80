/*
 * Checks how `BlendingEffect` lays a textured pane over a camera's picture. `Uniform` and
 * `Picture` build small inputs byte by byte, `Make` puts a camera and the effect on one scene
 * object, and `At` reads a pixel back after the pass. Most tests call `OnRenderImage` or
 * `Camera::ApplyImageEffects` directly, without stepping a frame. The last one builds its own
 * engine with a render module and checks a drawn frame and a render into a texture.
 */
#include "framework/effects/blending_effect.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "../framework_fixture.h"
#include "engine/backend/headless_backend.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_module.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/effects/blending_shader.h"

namespace zarnith {
namespace {

using testing::FrameworkTest;

// Channels are `int` so that expected colours can be written as plain numbers and printed as such;
// a `std::uint8_t` would be streamed as a character.
struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
};

// GoogleTest uses this operator to show both colours when an `EXPECT_EQ` fails.
std::ostream& operator<<(std::ostream& out, const Rgba& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// With every pixel alike, the position at which the effect samples the texture does not matter, so
// a test can vary the blending alone. The alpha of `colour` counts too: it is how far the pane
// covers the image.
TexturePtr Uniform(Rgba colour, int size = 4) {
  auto texture = std::make_shared<engine::Texture2D>();
  texture->width = texture->height = size;
  texture->format = engine::Texture2D::Format::RGBA32;
  for (int i = 0; i < size * size; ++i) {
    texture->pixels.insert(texture->pixels.end(),
                           {static_cast<std::uint8_t>(colour.r), static_cast<std::uint8_t>(colour.g),
                            static_cast<std::uint8_t>(colour.b), static_cast<std::uint8_t>(colour.a)});
  }
  return texture;
}

// A picture whose left half is `left` and right half `right`.
engine::RenderTexture Picture(int width, int height, Rgba left, Rgba right) {
  engine::RenderTexture picture{width, height, 0, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // With an odd width the middle column belongs to the right half. At width 16, columns 0 to 7
      // are left and 8 to 15 right.
      const Rgba c = x < width / 2 ? left : right;
      picture.rgba.insert(picture.rgba.end(), {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                                               static_cast<std::uint8_t>(c.b), static_cast<std::uint8_t>(c.a)});
    }
  }
  return picture;
}

Rgba At(const engine::RenderTexture& picture, int x, int y) {
  // Four bytes a pixel, row after row: pixel (3, 5) of a picture 8 wide starts at byte (5 × 8 + 3)
  // × 4 = 172. Nothing checks the range, so the point must lie inside a filled picture.
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) + static_cast<std::size_t>(x)) * 4;
  return {picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2], picture.rgba[i + 3]};
}

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
// In the usual encoding of normal maps, 128 in red and green means no lean, so this pane shifts
// the image by next to nothing.
constexpr Rgba kFlatNormal{128, 128, 255, 255};

class BlendingEffectTest : public FrameworkTest {
 protected:
  // The textures and shader are set before `AddRoot`, so they are in place when the scene takes
  // the object in. The scene then owns it: the returned pointer and `camera` hold only until the
  // object is destroyed.
  BlendingEffect* Make(Rgba pane, Rgba normal = kFlatNormal) {
    auto object = std::make_unique<engine::GameObject>("Main Camera");
    camera = object->AddComponent<engine::Camera>();
    auto* effect = object->AddComponent<BlendingEffect>();
    effect->mainTexture = Uniform(pane);
    effect->normalTexture = Uniform(normal);
    effect->shader = BlendingShader::Get();
    engine.scene().AddRoot(std::move(object));
    return effect;
  }

  // Replaced by each `Make`, so in a loop it belongs to the object made last.
  engine::Camera* camera = nullptr;
};

TEST(BlendingAmount, IsTheClampedAmountBetweenTheMinimumAndTheMaximum) {
  // The fifth case has its limits the wrong way round, 0.8 and 0.2, and expects 0.2: the upper
  // limit wins when the two conflict. The last case shows that a negative minimum does not pull an
  // amount of 0 down.
  const struct {
    float amount, min, max, expected;
  } cases[] = {
      {2.f, 0.2f, 0.8f, 0.8f}, {0.5f, 0.f, 1.f, 0.5f},  {-1.f, 0.2f, 0.8f, 0.2f},
      {1.f, 0.6f, 1.4f, 1.f},  {1.f, 0.8f, 0.2f, 0.2f}, {0.f, -0.5f, 1.f, 0.f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.amount << " in " << c.min << ".." << c.max);
    // A bare component is enough, since the result depends on its three fields and needs no scene
    // or camera.
    BlendingEffect effect;
    effect.amount = c.amount;
    effect.minBlendingValue = c.min;
    effect.maxBlendingValue = c.max;
    EXPECT_FLOAT_EQ(effect.BlendAmount(), c.expected);
  }
}

TEST_F(BlendingEffectTest, APassSetsTheMaterialFromTheFieldsAndRemembersTheTextures) {
  BlendingEffect* effect = Make(kBlue);
  effect->amount = 2.f;
  effect->minBlendingValue = 0.2f;
  effect->maxBlendingValue = 0.8f;
  effect->edgeSharpness = 3.f;
  effect->seethroughness = 0.4f;
  effect->distortion = 0.05f;
  const engine::RenderTexture source = Picture(4, 4, kRed, kRed);
  engine::RenderTexture destination;
  ASSERT_TRUE(effect->OnRenderImage(source, destination));
  // The pass creates the material, so it must be there before the lines below read from it.
  ASSERT_NE(effect->material, nullptr);
  // The material receives the limited amount, 0.8, and not the raw 2 of the field.
  EXPECT_FLOAT_EQ(effect->material->GetFloat("_BlendAmount"), 0.8f);
  EXPECT_EQ(effect->material->GetFloat("_EdgeSharpness"), 3.f);
  EXPECT_EQ(effect->material->GetFloat("_SeeThroughness"), 0.4f);
  EXPECT_EQ(effect->material->GetFloat("_Distortion"), 0.05f);
  EXPECT_EQ(effect->material->GetTexture("_BlendTex"), effect->mainTexture);
  EXPECT_EQ(effect->material->GetTexture("_BumpMap"), effect->normalTexture);
  EXPECT_EQ(effect->_lastMainTex, effect->mainTexture);
  EXPECT_EQ(effect->_lastNormalTex, effect->normalTexture);

  // A new texture reaches the material made earlier.
  effect->mainTexture = Uniform(kRed);
  ASSERT_TRUE(effect->OnRenderImage(source, destination));
  EXPECT_EQ(effect->material->GetTexture("_BlendTex"), effect->mainTexture);
}

TEST_F(BlendingEffectTest, WithoutATextureOrTheShaderThePassDoesNothing) {
  // Each round takes away one of the three things the pass needs and leaves the other two in
  // place.
  for (int missing = 0; missing < 3; ++missing) {
    SCOPED_TRACE(missing);
    BlendingEffect* effect = Make(kBlue);
    if (missing == 0) effect->mainTexture = nullptr;
    if (missing == 1) effect->normalTexture = nullptr;
    if (missing == 2) effect->shader = nullptr;
    engine::RenderTexture picture = Picture(4, 4, kRed, kRed);
    engine::RenderTexture destination;
    // Refusal is reported by the return value, before a material is made or the destination
    // written. The camera must then keep the picture it had, which the red pixel below confirms.
    EXPECT_FALSE(effect->OnRenderImage(picture, destination));
    EXPECT_TRUE(destination.rgba.empty());
    EXPECT_EQ(effect->material, nullptr);
    camera->ApplyImageEffects(picture);
    EXPECT_EQ(At(picture, 1, 1), kRed);
    // Removes this round's camera and effect so that the next `Make` starts from a scene without
    // them.
    engine.scene().DestroyImmediate(effect->gameObject());
  }
}

TEST_F(BlendingEffectTest, EdgeSharpnessIsRaisedToAtLeastOne) {
  auto object = std::make_unique<engine::GameObject>("Cam");
  auto* effect = object->AddComponent<BlendingEffect>();
  effect->edgeSharpness = 0.25f;
  engine.scene().AddRoot(std::move(object));
  // No frame has been stepped: the value is already corrected when the scene takes the object in.
  EXPECT_EQ(effect->edgeSharpness, 1.f);
  effect->edgeSharpness = -3.f;
  // Covers changes made later, which `OnValidate` has to correct. The 4 further down shows that
  // there is only a lower limit.
  effect->OnValidate();
  EXPECT_EQ(effect->edgeSharpness, 1.f);
  effect->edgeSharpness = 4.f;
  effect->OnValidate();
  EXPECT_EQ(effect->edgeSharpness, 4.f);
}

TEST_F(BlendingEffectTest, ThePaneMixesItsColourWithTheImageByAmountSeeThroughnessAndCoverage) {
  // In these cases the pane's share is its alpha times the amount, less what is see-through, and
  // the image keeps the rest. An alpha of 153 is 0.6, so red keeps 255 × 0.4 = 102 and blue gets
  // 255 × 0.6 = 153. Half of 255 is 127.5, stored as 128 in both channels. With a sharpness of 5
  // the same 0.6 becomes full cover.
  const struct {
    const char* name;
    Rgba pane;
    float amount;
    float seeThrough;
    float sharpness;
    Rgba expected;
  } cases[] = {
      {"opaque pane", kBlue, 1.f, 0.f, 1.f, kBlue},
      {"clear glass", kBlue, 1.f, 1.f, 1.f, kRed},
      {"half the amount", kBlue, 0.5f, 0.f, 1.f, {128, 0, 128, 255}},
      {"half see-through", kBlue, 1.f, 0.5f, 1.f, {128, 0, 128, 255}},
      {"no amount", kBlue, 0.f, 0.f, 1.f, kRed},
      {"transparent pane", {0, 0, 255, 0}, 1.f, 0.f, 1.f, kRed},
      {"partly covering pane", {0, 0, 255, 153}, 1.f, 0.f, 1.f, {102, 0, 153, 255}},
      {"sharpened edge", {0, 0, 255, 153}, 1.f, 0.f, 5.f, kBlue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BlendingEffect* effect = Make(c.pane);
    effect->amount = c.amount;
    effect->seethroughness = c.seeThrough;
    effect->edgeSharpness = c.sharpness;
    // One colour throughout, so the pixel read below can stand for the whole picture.
    engine::RenderTexture picture = Picture(8, 8, kRed, kRed);
    camera->ApplyImageEffects(picture);
    EXPECT_EQ(At(picture, 3, 5), c.expected);
    engine.scene().DestroyImmediate(effect->gameObject());
  }
}

TEST_F(BlendingEffectTest, TheNormalMapShiftsTheImageSeenThroughThePane) {
  // A normal leaning fully to the right, at a distortion of a quarter of the picture: the
  // glass shows what lies a quarter of the width further right.
  BlendingEffect* effect = Make(kBlue, {255, 128, 255, 255});
  effect->amount = 1.f;
  // Fully see-through, so the blue of the pane drops out and only the shifted picture remains to
  // be checked.
  effect->seethroughness = 1.f;
  effect->distortion = 0.25f;
  constexpr Rgba kBlack{0, 0, 0, 255};
  constexpr Rgba kWhite{255, 255, 255, 255};
  // A quarter of 16 columns is a shift of 4, and the edge between black and white lies at column
  // 8. That is why column 1 stays black while column 5 turns white.
  engine::RenderTexture picture = Picture(16, 4, kBlack, kWhite);
  camera->ApplyImageEffects(picture);
  EXPECT_EQ(At(picture, 1, 1), kBlack);   // reads column 5
  EXPECT_EQ(At(picture, 5, 1), kWhite);   // reads column 9
  EXPECT_EQ(At(picture, 14, 1), kWhite);  // reads past the edge, which clamps
  effect->distortion = 0.f;
  // `ApplyImageEffects` changes the picture in place, so the second pass needs a fresh one.
  // Without distortion column 5 reads itself and is black again.
  picture = Picture(16, 4, kBlack, kWhite);
  camera->ApplyImageEffects(picture);
  EXPECT_EQ(At(picture, 5, 1), kBlack);
}

TEST_F(BlendingEffectTest, ThePassIsHookedOnTheCameraOnlyWhileEnabled) {
  BlendingEffect* effect = Make(kBlue);
  effect->amount = 1.f;
  effect->seethroughness = 0.f;
  // The hook is in place as soon as the object is in the scene, without a frame being stepped.
  EXPECT_TRUE(camera->HasImageEffects());
  effect->SetEnabled(false);
  EXPECT_FALSE(camera->HasImageEffects());
  engine::RenderTexture picture = Picture(4, 4, kRed, kRed);
  camera->ApplyImageEffects(picture);
  EXPECT_EQ(At(picture, 0, 0), kRed);
  effect->SetEnabled(true);
  // The same picture can be used again because the disabled effect left it red.
  camera->ApplyImageEffects(picture);
  EXPECT_EQ(At(picture, 0, 0), kBlue);
}

TEST(BlendingEffectRender, TheDrawnFrameOfTheMainCameraCarriesTheEffect) {
  // Repeats by hand what the fixture does for its tests, as this one does not use it; it has to
  // come before the engine is made.
  engine::PlayerPrefs::UseMemory();
  // A 64 × 64 window, with an orthographic size of 32 below, makes the view 64 units high, or one
  // unit to a pixel.
  engine::Engine engine(engine::MakeHeadlessBackend({64, 64}));
  auto* render = engine.AddModule(std::make_unique<engine::RenderModule>());
  auto cameraObject = std::make_unique<engine::GameObject>("Main Camera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->backgroundColor = engine::Color{1.f, 0.f, 0.f, 1.f};
  camera->orthographicSize = 32.f;
  auto* effect = cameraObject->AddComponent<BlendingEffect>();
  effect->mainTexture = Uniform({0, 0, 255, 255});
  effect->normalTexture = Uniform(kFlatNormal);
  effect->shader = BlendingShader::Get();
  effect->amount = 0.5f;
  effect->seethroughness = 0.f;
  engine.scene().AddRoot(std::move(cameraObject));
  engine.Step();
  std::vector<std::uint8_t> rgba;
  engine::ScreenSize size;
  ASSERT_TRUE(render->CaptureFrame(rgba, size));
  ASSERT_EQ(size.width, 64);
  // Red background, half blended with the blue pane.
  EXPECT_NEAR(rgba[0], 128, 1);
  EXPECT_EQ(rgba[1], 0);
  EXPECT_NEAR(rgba[2], 128, 1);

  // A render into a target texture goes through the pass as well.
  camera->targetTexture = std::make_shared<engine::RenderTexture>(engine::RenderTexture{16, 16, 0, {}});
  camera->Render();
  // The texture was made without pixels, so its full size shows that the render filled it. It also
  // has to be checked before a byte is read by index.
  ASSERT_EQ(camera->targetTexture->rgba.size(), 16u * 16u * 4u);
  EXPECT_NEAR(camera->targetTexture->rgba[2], 128, 1);
}

}  // namespace
}  // namespace zarnith
