// Drawn frames of the settings menu on both pages and of the dialogs, in both themes. Each
// picture is also written to $TMPDIR/tessaro-menu-look/ so it can be looked at.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "look_harness.h"
#include "ui/quitconfirm_game.h"
#include "ui/quitconfirm_play.h"
#include "ui/rate_us_manger.h"

namespace app::testing {
namespace {

constexpr const char* kPage = "Canvas/SettingsManager/Settings-Screen-GamePlay";
constexpr const char* kDrop = "Canvas/SettingsManager/Settings-Screen-GamePlay/DropDown";

class MenuLookTest : public ThemeLookHarness {
 protected:
  MenuLookTest() : ThemeLookHarness("tessaro-menu-look") {}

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
