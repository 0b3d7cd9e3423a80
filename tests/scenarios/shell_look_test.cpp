#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "game_harness.h"
#include "ui/game_over.h"
#include "ui/main_screen.h"
#include "ui/tour_manager.h"

namespace app::testing {
namespace {

// Drawn frames of the shell's screens in both themes. Each picture is also written to
// $TMPDIR/tessaro-shell-look/ so the screens can be looked at.
class ShellLookTest : public GameHarness, public ::testing::WithParamInterface<int> {
 protected:
  ShellLookTest() : GameHarness(HarnessOptions{.render = true, .size = {540, 960}, .openGame = false}) {
    // The theme is read at launch: relaunch on a store that holds it.
    engine::PlayerPrefs::SetInt("isDarkTheme", GetParam());
    Launch({.render = true, .size = {540, 960}, .openGame = false, .freshStore = false});
  }

  [[nodiscard]] const ThemePalette& Palette() const { return ThemePalette::ForTheme(GetParam()); }
  [[nodiscard]] std::string ThemeName() const { return GetParam() == 0 ? "dark" : "light"; }

  // Draws a frame, keeps it, and writes it as a PNG.
  void Capture(const std::string& name) {
    engine.Step();
    auto* render = engine.owner->GetModule<engine::RenderModule>();
    ASSERT_NE(render, nullptr);
    engine::ScreenSize size;
    ASSERT_TRUE(render->CaptureFrame(frame_, size));
    width_ = size.width;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tessaro-shell-look";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(render->Screenshot((folder / (name + "_" + ThemeName() + ".png")).string()));
  }

  // The frame's colour at an object's centre, offset in canvas units.
  [[nodiscard]] engine::Color PixelOf(const std::string& path, engine::Vector2 offset = {}) const {
    engine::GameObject* object = engine.scene().Find(path);
    EXPECT_NE(object, nullptr) << path;
    if (!object) return {};
    const engine::Vector2 world = object->transform().TransformPoint(object->transform().rect().center()) + offset;
    const engine::Vector2 screen = engine::Camera::main()->WorldToScreenPoint(engine::Vector3(world)).xy();
    const std::size_t at =
        (static_cast<std::size_t>(screen.y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(screen.x)) *
        4;
    return engine::Color::FromBytes(frame_[at], frame_[at + 1], frame_[at + 2]);
  }
  static float Distance(engine::Color a, engine::Color b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
  }

  std::vector<std::uint8_t> frame_;
  int width_ = 0;
};

TEST_P(ShellLookTest, TheMainScreenCoversTheGameInTheThemesColours) {
  Capture("main");
  const std::string main = "Canvas/MainScreen/MainScreen-Content";
  EXPECT_LT(Distance(PixelOf(main + "/Backdrop", {-480.f, 0.f}), Palette().background), 0.02f);
  EXPECT_LT(Distance(PixelOf(main + "/HexBtn", {0.f, 100.f}), Palette().panel), 0.02f) << "the card's face";
  EXPECT_LT(Distance(PixelOf(main + "/TimerBtn/Stripe"), PieceColours()[1].base), 0.05f);
}

TEST_P(ShellLookTest, ATourPageShowsItsPictureOverTheDimmedMainScreen) {
  for (const char* card : {"HexBtn", "BombBtn", "TimerBtn"}) {
    SCOPED_TRACE(card);
    game::MainScreen::instance->UIShow();
    engine.Advance(0.6);
    Tap(std::string("Canvas/MainScreen/MainScreen-Content/") + card);
    engine.Advance(0.6);
    Capture(std::string("tour_") + card);
    EXPECT_LT(Distance(PixelOf("Canvas/Tour/TourUI/Panel", {-435.f, -300.f}), Palette().panel), 0.02f);
    // Outside the panel the main screen shows through the dimmer at 30 %.
    const engine::Color dimmed = PixelOf("Canvas/Tour/TourUI/Dimmer", {0.f, 930.f});
    EXPECT_LT(Distance(dimmed, {Palette().background.r * 0.3f, Palette().background.g * 0.3f,
                                Palette().background.b * 0.3f, 1.f}),
              0.03f);
    game::TourManager::instance->UIHide();
  }
}

TEST_P(ShellLookTest, TheGameOverScreenSlidesInOverTheDimmedBoard) {
  engine::PlayerPrefs::SetInt("HexTour", 1);
  Tap("Canvas/MainScreen/MainScreen-Content/HexBtn");
  engine.Advance(1.0);
  PrepareNearlyFullBoard();
  DrawOnly({"Piece-Three-Row"});
  ASSERT_EQ(Place(0, pair_.first, pair_.second), DropResult::Placed);
  engine.Advance(3.5);
  ASSERT_TRUE(game::GameOver::instance->GameOverUI->activeSelf());
  // The rating dialog comes up over it at every game over; closed, it uncovers the screen.
  Capture("gameover_rating");
  Tap("Canvas/RateUs/MainUI/WindowUI/CloseBtn");
  engine.Advance(0.5);
  Capture("gameover");
  const std::string panel = "Canvas/GameOver/GameOverUI/Panel";
  EXPECT_LT(Distance(PixelOf(panel, {-400.f, -300.f}), Palette().panel), 0.02f) << "the panel came to rest";
  EXPECT_EQ(game::GameOver::instance->txtScore->text, "20");
  EXPECT_EQ(game::GameOver::instance->txtBestScore->text, "Best: 20");
}

INSTANTIATE_TEST_SUITE_P(Themes, ShellLookTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "Dark" : "Light"; });

}  // namespace
}  // namespace app::testing
