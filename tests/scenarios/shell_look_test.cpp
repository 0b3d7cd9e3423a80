#include <gtest/gtest.h>

#include <string>

#include "look_harness.h"
#include "ui/game_over.h"
#include "ui/main_screen.h"
#include "ui/tour_manager.h"

namespace app::testing {
namespace {

// Drawn frames of the shell's screens in both themes. Each picture is also written to
// $TMPDIR/tessaro-shell-look/ so the screens can be looked at.
class ShellLookTest : public ThemeLookHarness {
 protected:
  ShellLookTest() : ThemeLookHarness("tessaro-shell-look") {}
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
  PlayToGameOver();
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
