#pragma once

#include "engine/backend/headless_backend.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "engine/render/sprite_canvas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::testing {

/// A pixel as read back, 0 to 255 a channel.
struct Pixel {
  int r = 0, g = 0, b = 0, a = 0;
};

inline ::testing::AssertionResult Near(Pixel actual, Pixel expected, int tolerance = 3) {
  const bool close = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
                     std::abs(actual.b - expected.b) <= tolerance;
  if (close) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << "), want ("
                                       << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

inline Pixel PixelIn(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
  const std::size_t at =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

/// A headless engine with a render module, a main camera showing one canvas unit per pixel
/// (200 × 100 screen, black background) and an empty "Canvas" root of the screen's size.
/// Canvas point (x, y) lands on pixel (100 + x, 50 − y).
class RenderFixture : public ::testing::Test {
 protected:
  static constexpr ScreenSize kScreen{200, 100};

  RenderFixture() : engine(std::make_unique<HeadlessBackend>(kScreen)) {
    backend = static_cast<HeadlessBackend*>(&engine.backend());
    render = engine.AddModule(std::make_unique<RenderModule>());
    camera = engine.scene().CreateRoot("Main Camera")->AddComponent<Camera>();
    camera->orthographicSize = kScreen.height / 2.f;
    camera->backgroundColor = Color::black();
    canvas = engine.scene().CreateRoot("Canvas", true);
    canvas->AddComponent<Canvas>();
    canvas->transform().sizeDelta = {static_cast<float>(kScreen.width), static_cast<float>(kScreen.height)};
  }

  /// An image child at canvas position `centre` of `size`.
  Image* AddImage(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size, Color color,
                  SpritePtr sprite = nullptr) {
    GameObject* object = parent->CreateChild(name);
    object->transform().Place({0.5f, 0.5f}, centre, size);
    auto* image = object->AddComponent<Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    return image;
  }

  /// Draws one frame and reads it back.
  void Frame() {
    engine.Step();
    ScreenSize size;
    ASSERT_TRUE(backend->ReadFrame(frame, size));
    ASSERT_EQ(size.width, kScreen.width);
  }

  /// The pixel at canvas point (x, y) of the last frame.
  Pixel At(float x, float y) const {
    return PixelIn(frame, kScreen.width, static_cast<int>(100.f + x), static_cast<int>(50.f - y));
  }

  static SpritePtr SolidSprite(const std::string& name, Color color, int size = 8) {
    SpriteCanvas paint(size, size);
    paint.Clear(color);
    return paint.ToSprite(name);
  }

  Engine engine;
  HeadlessBackend* backend = nullptr;
  RenderModule* render = nullptr;
  Camera* camera = nullptr;
  GameObject* canvas = nullptr;
  std::vector<std::uint8_t> frame;
};

inline constexpr Pixel kBlack{0, 0, 0, 255};
inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kGreen{0, 255, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};
inline constexpr Pixel kWhite{255, 255, 255, 255};

}  // namespace engine::testing
