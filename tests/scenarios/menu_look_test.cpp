// Drawn frames of the settings menu on both pages and of the dialogs, in both themes. Each
// picture is also written to $TMPDIR/tessaro-menu-look/ so it can be looked at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "game_harness.h"
#include "ui/quitconfirm_game.h"
#include "ui/quitconfirm_play.h"
#include "ui/rate_us_manger.h"

namespace app::testing {
namespace {

constexpr const char* kPage = "Canvas/SettingsManager/Settings-Screen-GamePlay";
constexpr const char* kDrop = "Canvas/SettingsManager/Settings-Screen-GamePlay/DropDown";

class MenuLookTest : public GameHarness, public ::testing::WithParamInterface<int> {
 protected:
  MenuLookTest() : GameHarness(HarnessOptions{.render = true, .size = {540, 960}, .openGame = false}) {
    // The theme is read at launch: relaunch on a store that holds it.
    engine::PlayerPrefs::SetInt("isDarkTheme", GetParam());
    Launch({.render = true, .size = {540, 960}, .openGame = false, .freshStore = false});
  }

  [[nodiscard]] const ThemePalette& Palette() const { return ThemePalette::ForTheme(GetParam()); }
  [[nodiscard]] std::string ThemeName() const { return GetParam() == 0 ? "dark" : "light"; }

  void Capture(const std::string& name) {
    engine.Step();
    auto* render = engine.owner->GetModule<engine::RenderModule>();
    ASSERT_NE(render, nullptr);
    engine::ScreenSize size;
    ASSERT_TRUE(render->CaptureFrame(frame_, size));
    width_ = size.width;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tessaro-menu-look";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(render->Screenshot((folder / (name + "_" + ThemeName() + ".png")).string()));
  }
  /// The frame's colour at an object's centre, offset in canvas units.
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
  void OpenMenu() {
    Tap(std::string(kPage) + "/MenuBtn");
    engine.Advance(1.1);
  }
  /// The drop-down's colour on its free strip between the divider and the page's groups,
  /// and the colours the switches and the row must show over it.
  void ExpectOpenMenu() {
    EXPECT_LT(Distance(PixelOf(kDrop, {-300.f, 0.f}), Palette().panel), 0.03f) << "the drop-down's plate";
    EXPECT_LT(Distance(PixelOf(std::string(kDrop) + "/SoundRow/SoundBtn", {-45.f, 0.f}), PieceColours()[1].base), 0.05f)
        << "the sound switch is on";
    EXPECT_LT(Distance(PixelOf(std::string(kDrop) + "/Title", {-200.f, 0.f}), Palette().panel), 0.03f);
    for (const auto& icon : engine.scene().Find(std::string(kDrop) + "/CrossPromotion/GameList")->children()) {
      EXPECT_GT(
          Distance(PixelOf(std::string(kDrop) + "/CrossPromotion/GameList/" + icon->name + "/Icon"), Palette().panel),
          0.1f)
          << "an icon is drawn";
    }
    // The blocker dims what lies under the menu.
    const engine::Color under = PixelOf("Canvas/SettingsManager/SettingBG", {-480.f, -880.f});
    EXPECT_LT(under.r + under.g + under.b, (Palette().background.r + Palette().background.g + Palette().background.b));
  }

  std::vector<std::uint8_t> frame_;
  int width_ = 0;
};

TEST_P(MenuLookTest, MenuOnTheMainPageShowsTheSwitchesTheLinksAndFourGames) {
  OpenMenu();
  Capture("menu_main");
  ExpectOpenMenu();
  EXPECT_LT(Distance(PixelOf(std::string(kDrop) + "/SocalBtns/FacebookBtn", {-40.f, 0.f}),
                     engine::Color::FromBytes(24, 119, 242)),
            0.05f);
}

TEST_P(MenuLookTest, MenuOnTheGamePlayPageShowsHomeAndRestart) {
  for (const char* key : {"HexTour", "BombTour", "TimerTour"}) engine::PlayerPrefs::SetInt(key, 1);
  engine.Advance(0.6);
  Tap("Canvas/MainScreen/MainScreen-Content/HexBtn");
  engine.Advance(1.0);
  OpenMenu();
  Capture("menu_game");
  ExpectOpenMenu();
  // The pill's face shades a little towards its lip.
  EXPECT_LT(Distance(PixelOf(std::string(kDrop) + "/RestartBtn", {-120.f, -30.f}), Palette().accent), 0.12f);
}

TEST_P(MenuLookTest, DialogsSitOnTheirPlatesOverTheDimmer) {
  const struct {
    std::string name;
    std::string picture;
    std::function<void()> show;
  } dialogs[] = {
      {"Quit-Confirm-Game", "quit_game", [] { game::QuitconfirmGame::instance->UIShow(); }},
      {"Quit-Confirm-Play", "quit_play", [] { game::QuitconfirmPlay::instance->UIShow(); }},
      {"RateUs", "rate", [] { game::RateUsManger::instance->RateUIShow(); }},
      // The automatic prompt after an earlier store review: never-ask in place of close.
      {"RateUs", "rate_never_ask",
       [] {
         engine::PlayerPrefs::SetInt("ShowRate", 5);
         engine::PlayerPrefs::SetInt("InAppRate", 1);
         game::RateUsManger::instance->RateUIAutoShow();
       }},
  };
  for (const auto& dialog : dialogs) {
    SCOPED_TRACE(dialog.name);
    dialog.show();
    engine.Advance(0.5);
    Capture(dialog.picture);
    const std::string window = "Canvas/" + dialog.name + "/MainUI/WindowUI";
    EXPECT_LT(Distance(PixelOf(window + "/Title", {-330.f, 0.f}), Palette().panel), 0.03f)
        << "the plate beside the title";
    const engine::Color dimmed = PixelOf("Canvas/" + dialog.name + "/MainUI/MainUIBG", {-480.f, -880.f});
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b,
              0.5f * (Palette().background.r + Palette().background.g + Palette().background.b) + 0.02f)
        << "the dimmer at 0.7";
    engine.scene().Find("Canvas/" + dialog.name + "/MainUI")->SetActive(false);
  }
}

INSTANTIATE_TEST_SUITE_P(BothThemes, MenuLookTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "Dark" : "Light"; });

}  // namespace
}  // namespace app::testing
