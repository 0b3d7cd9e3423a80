#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/player_prefs.h"
#include "records_harness.h"
#include "rules/session.h"
#include "ui/daily_challenge.h"
#include "ui/game_recorder.h"

namespace app::testing {
namespace {

constexpr const char* kDrop = "Canvas/SettingsManager/Settings-Screen-GamePlay/DropDown";

/// A game is kept only when the rules, opening it from where the seeded source stood, deal
/// what the screen dealt; these open games the ways a player can and play them to the end.
class OpeningDeals : public RecordsHarness {
 protected:
  void TapPath(const std::string& path) {
    engine::GameObject* object = engine().scene().Find(path);
    ASSERT_NE(object, nullptr) << path;
    Tap(*object);
  }
  /// The game is left for the main screen through the menu and its dialog.
  void GoHome() {
    TapPath("Canvas/SettingsManager/Settings-Screen-GamePlay/MenuBtn");
    engine().Advance(1.1);
    TapPath(std::string(kDrop) + "/HomeBtn");
    engine().Advance(0.6);
    TapPath("Canvas/Quit-Confirm-Play/MainUI/WindowUI/OkBtn");
  }
};

// Leaving a game wipes the tray, which refills half a second later while the main screen
// shows; the game opened from there puts that tray back and deals once, and the rules must
// deal it alike for the game to be kept.
TEST_F(OpeningDeals, AGameOpenedFromTheMainScreenAfterHomeIsKept) {
  engine::PlayerPrefs::SetInt("HexTour", 1);
  LaunchAndSettle("hex");
  PlaceDot(4, 4);
  engine().Advance(0.5);
  GoHome();
  engine().Advance(1.5);
  TapPath("Canvas/MainScreen/MainScreen-Content/HexBtn");
  engine().Advance(1.0);
  ASSERT_TRUE(controller().IsGameInPlay());
  PlayToTheEnd();
  const auto& kept = game::GameRecorder::instance->lastKept();
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->opening, rules::Opening::TrayRecorded);
  EXPECT_EQ(kept->result.score, controller().Score);
}

// The rules' session of a whole run deals what the screen deals: the launch's game, then the
// game opened after leaving it.
TEST_F(OpeningDeals, TheSessionOfAWholeRunDealsTheTrayTheScreenDealsAfterHome) {
  engine::PlayerPrefs::SetInt("HexTour", 1);
  LaunchAndSettle("hex", 23);
  rules::Session session(game::GameRecorder::SceneSetup(), 23);
  session.Open(rules::Mode::Hex, false);
  auto names = [&session] {
    std::vector<std::string> dealt;
    for (const rules::TraySlot& slot : session.tray())
      dealt.push_back(session.templates()[static_cast<std::size_t>(slot.piece)].name);
    return dealt;
  };
  ASSERT_EQ(TrayNames(), names());
  GoHome();
  engine().Advance(1.5);
  TapPath("Canvas/MainScreen/MainScreen-Content/HexBtn");
  engine().Advance(1.0);
  session.OpenAfterHome(rules::Mode::Hex);
  EXPECT_EQ(TrayNames(), names());
}

// A daily game deals from its date as a fresh game, however it is opened: also from the main
// screen after leaving a game, where the wiped game's refill has recorded a tray.
TEST_F(OpeningDeals, ADailyGameDealsTheSameTrayAfterHome) {
  game::DailyChallenge::dateOverride = rules::ParseDate("2027-01-05");
  LaunchAndSettle("daily");
  const std::vector<std::string> fresh = DealtTray();
  engine::PlayerPrefs::SetInt("HexTour", 1);
  LaunchAndSettle("hex");
  GoHome();
  engine().Advance(1.5);
  TapPath("Canvas/MainScreen/MainScreen-Content/DailyBtn");
  engine().Advance(1.0);
  ASSERT_TRUE(controller().IsGameInPlay());
  EXPECT_EQ(DealtTray(), fresh);
  game::DailyChallenge::dateOverride.reset();
}

}  // namespace
}  // namespace app::testing
