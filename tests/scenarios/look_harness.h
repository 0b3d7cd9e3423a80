#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "game_harness.h"
#include "ui/game_over.h"

namespace app::testing {

/// The real scene drawn on a phone-sized screen, for the tests that look at pixels. Each
/// captured frame is kept to read colours from and written to
/// $TMPDIR/<folder>/<name>_<variant>.png, so the screens can be looked at.
class LookHarness : public GameHarness {
 protected:
  LookHarness(std::string folder, std::string variant)
      : GameHarness(HarnessOptions{.render = true, .size = {540, 960}, .openGame = false}),
        folder_(std::move(folder)),
        variant_(std::move(variant)) {}

  /// Launches again on the store as it is now: theme and language are read at launch.
  void Relaunch() { Launch({.render = true, .size = {540, 960}, .openGame = false, .freshStore = false}); }

  /// Draws a frame, keeps it, and writes it as a PNG.
  void Capture(const std::string& name) {
    engine.Step();
    auto* render = engine.owner->GetModule<engine::RenderModule>();
    ASSERT_NE(render, nullptr);
    engine::ScreenSize size;
    ASSERT_TRUE(render->CaptureFrame(frame_, size));
    width_ = size.width;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / folder_;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(render->Screenshot((folder / (name + "_" + variant_ + ".png")).string()));
  }

  /// Where the pixel at (x, y) of the kept frame starts: four bytes, R G B A.
  [[nodiscard]] std::size_t ByteAt(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  }

  /// The kept frame's colour at an object's centre, offset in canvas units.
  [[nodiscard]] engine::Color PixelOf(const std::string& path, engine::Vector2 offset = {}) const {
    engine::GameObject* object = engine.scene().Find(path);
    EXPECT_NE(object, nullptr) << path;
    if (!object) return {};
    const engine::Vector2 world = object->transform().TransformPoint(object->transform().rect().center()) + offset;
    const engine::Vector2 screen = engine::Camera::main()->WorldToScreenPoint(engine::Vector3(world)).xy();
    const std::size_t at = ByteAt(static_cast<int>(screen.x), static_cast<int>(screen.y));
    return engine::Color::FromBytes(frame_[at], frame_[at + 1], frame_[at + 2]);
  }

  static float Distance(engine::Color a, engine::Color b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
  }

  /// From the main screen: opens the plain mode and places the piece that ends the game,
  /// then waits until the game-over screen is up (the rating prompt opens over it).
  void PlayToGameOver() {
    engine::PlayerPrefs::SetInt("HexTour", 1);
    Tap("Canvas/MainScreen/MainScreen-Content/HexBtn");
    engine.Advance(1.0);
    PrepareNearlyFullBoard();
    DrawOnly({"Piece-Three-Row"});
    ASSERT_EQ(Place(0, pair_.first, pair_.second), DropResult::Placed);
    engine.Advance(3.5);
    ASSERT_TRUE(game::GameOver::instance->GameOverUI->activeSelf());
  }

  std::vector<std::uint8_t> frame_;
  int width_ = 0;

 private:
  std::string folder_;
  std::string variant_;
};

/// A look test run once in each theme (0 dark, 1 light).
class ThemeLookHarness : public LookHarness, public ::testing::WithParamInterface<int> {
 protected:
  explicit ThemeLookHarness(std::string folder) : LookHarness(std::move(folder), GetParam() == 0 ? "dark" : "light") {
    // The theme is read at launch: relaunch on a store that holds it.
    engine::PlayerPrefs::SetInt("isDarkTheme", GetParam());
    Relaunch();
  }

  [[nodiscard]] const ThemePalette& Palette() const { return ThemePalette::ForTheme(GetParam()); }
};

}  // namespace app::testing
