/*
 * Runs the service objects inside the game harness: a rewarded advertisement that empties the
 * trash, the state of the services after start-up, and the panel as drawn on screen. The first two
 * tests look at object state, and the advertisement is driven by advancing the engine's clock. The
 * last one uses a fixture with drawn frames and compares screenshot pixels taken before, during
 * and after the panel is shown.
 */
#include "app/scene/service_objects.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "../../scenarios/game_harness.h"
#include "app/scene/theme_palette.h"
#include "engine/render/camera.h"
#include "engine/render/png.h"
#include "engine/render/render_module.h"
#include "game/state/game_data_manager.h"
#include "game/state/trush_manager.h"
#include "services/ads/bad.h"
#include "services/ads/house_ad_panel.h"
#include "services/ads/rad.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/data_manager.h"
#include "services/analytics/date_time_manager.h"
#include "services/notifications/notification.h"

namespace app::testing {
namespace {

using TheServices = GameHarness;

TEST_F(TheServices, AWatchedAdvertisementEmptiesTheFullTrashOfTheRealScene) {
  game::TrushManager* trash = game::TrushManager::instance;
  ASSERT_NE(trash, nullptr);
  trash->DrapTrash();
  trash->DrapTrash();
  // The stored count is text, so it is compared with a string, while trashNum on the object is a
  // number. Both have to agree before and after the advertisement.
  ASSERT_EQ(game::GameDataManager::instance->FixedValue("trashNum", "trashNum"), "10");
  // Gives the advertisement time to become ready, which is asserted before it is shown.
  engine.Advance(3.0);
  ASSERT_TRUE(game::RAD::RADs->readyToShow());

  game::RAD::RADs->ShowRewardBasedVideo();
  // One second in, the countdown reads 4. The later 4.1 seconds bring the total to 5.1, just past
  // the end of a five-second run.
  engine.Advance(1.0);
  game::HouseAdPanel* panel = game::HouseAdPanel::instance;
  ASSERT_TRUE(panel->isShowing());
  EXPECT_EQ(panel->countdownText->text, "4");
  // The reward must not arrive while the countdown is still running.
  EXPECT_EQ(trash->trashNum, 10);
  engine.Advance(4.1);
  // The trash is already empty here, before the close button is pressed, so the reward hangs on
  // the countdown and not on closing.
  EXPECT_EQ(trash->trashNum, 0);
  EXPECT_FLOAT_EQ(trash->trash->value(), 0.f);
  EXPECT_EQ(game::GameDataManager::instance->FixedValue("trashNum", "trashNum"), "0");
  panel->closeButton->Press();
  EXPECT_FALSE(panel->isShowing());
}

// Advances no time itself, so everything it expects must have happened by the time the harness is
// set up.
TEST_F(TheServices, AreInTheSceneAndStarted) {
  for (const char* name :
       {"BAD", "RAD", "Notification", "AnalyticsManager", "DataManager", "DateTimeManager", "TrackingPermission"}) {
    EXPECT_NE(engine.scene().Find(name), nullptr) << name;
  }
  ASSERT_NE(game::BAD::BADs, nullptr);
  EXPECT_TRUE(game::BAD::BADs->isStart) << "the local ad network starts within the first second";
  ASSERT_TRUE(game::BAD::BADs->bannerImg);
  EXPECT_FALSE(game::BAD::BADs->bannerImg->activeSelf());
  ASSERT_NE(game::DataManager::instance, nullptr);
  EXPECT_TRUE(game::DataManager::instance->isReady) << "the store is in memory, so is the event log";
  EXPECT_FALSE(engine::PlayerPrefs::GetString("firstOpenedDate").empty());
  EXPECT_EQ(game::DateTimeManager::instance->lastOpenedDays, 0);

  game::HouseAdPanel* panel = game::HouseAdPanel::instance;
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->gameObject()->parent(), engine.scene().Find("Canvas"));
  EXPECT_FALSE(panel->content->activeSelf());
  for (const auto& card : panel->modeCards) EXPECT_TRUE(card);
  EXPECT_TRUE(panel->closeButton && panel->closeLabel && panel->countdownText && panel->progressBar);
}

// Drawn frames: the house advertisement covers the game while it runs.
class RewardedAdPanelTest : public GameHarness {
 protected:
  RewardedAdPanelTest() : GameHarness(11, true) {}

  // The colour drawn at a canvas point, from a screenshot of the current frame.
  engine::Color PixelAt(engine::Vector2 world) {
    // The process id keeps test processes running side by side from overwriting each other's
    // screenshot.
    const std::string path = ::testing::TempDir() + "ad_panel_" + std::to_string(::getpid()) + ".png";
    // EXPECT is used because a gtest ASSERT returns without a value and cannot compile in a
    // function that returns a colour.
    EXPECT_TRUE((*engine).GetModule<engine::RenderModule>()->Screenshot(path));
    const engine::SpritePtr picture = engine::LoadSpriteFile(path, "shot");
    // Deleted before the result is checked, so a picture that fails to load leaves no file behind
    // either.
    std::remove(path.c_str());
    if (!picture) return engine::Color::clear();
    const engine::Vector2 at = engine::Camera::main()->WorldToScreenPoint(engine::Vector3(world)).xy();
    // Pixels are stored row by row: in a picture 270 wide, point (100, 200) is entry 200 * 270 +
    // 100 = 54100. The fractions are cut off, and the point has to lie on the screen.
    const std::uint32_t p =
        picture->pixels()[static_cast<std::size_t>(at.y) * static_cast<std::size_t>(picture->width) +
                          static_cast<std::size_t>(at.x)];
    // Red is in the lowest byte, then green, then blue; the top byte is dropped. 0xff332211 gives
    // red 0x11, green 0x22 and blue 0x33.
    return engine::Color::FromBytes(p & 0xff, (p >> 8) & 0xff, (p >> 16) & 0xff);
  }
  // Straight-line distance in RGB, ignoring alpha. The 0.02 used below is about 5 steps of 255 in
  // a single channel.
  static float Distance(engine::Color a, engine::Color b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
  }
};

TEST_F(RewardedAdPanelTest, CoversTheGameWhileItRuns) {
  game::HouseAdPanel* panel = game::HouseAdPanel::instance;
  const engine::Vector2 boardCentre = Data(4, 4).hexImg->gameObject()->transform().position().xy();
  const engine::Color before = PixelAt(boardCentre);
  ASSERT_TRUE(panel->Show(nullptr, nullptr));
  // PixelAt shows the current frame, so a frame has to run after the panel opens, and again after
  // it closes.
  engine.Step();
  EXPECT_GT(Distance(PixelAt(boardCentre), before), 0.02f) << "the board is hidden behind the advertisement";
  // Beside the digit, inside the round badge.
  const engine::Vector2 badge = panel->countdownBadge->transform().position().xy() + engine::Vector2{0.f, -56.f};
  EXPECT_LT(Distance(PixelAt(badge), ThemePalette::Dark().accent), 0.1f) << "the countdown badge";
  panel->Close();
  engine.Step();
  EXPECT_LT(Distance(PixelAt(boardCentre), before), 0.02f) << "the game is back in view";
}

}  // namespace
}  // namespace app::testing
