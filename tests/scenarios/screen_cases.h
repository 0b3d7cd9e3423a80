#pragma once

// Every screen of the game, as a table: its name and how a player brings it up on a freshly
// launched game. The text-fit and the mirroring tests go over the same screens.

#include <functional>
#include <string>
#include <vector>

#include "app/scene/game_commands.h"
#include "engine/platform/player_prefs.h"
#include "game/records/records_store.h"
#include "game_harness.h"
#include "localization/omu_localization.h"
#include "services/ads/house_ad_panel.h"
#include "services/link_manager.h"
#include "ui/game_over.h"
#include "ui/help_overlay.h"
#include "ui/main_screen.h"
#include "ui/quitconfirm_game.h"
#include "ui/quitconfirm_play.h"
#include "ui/rate_us_manger.h"
#include "ui/records_screen.h"
#include "ui/replay_viewer.h"
#include "ui/statistics_screen.h"
#include "ui/tour_manager.h"

namespace app::testing {

struct ScreenCase {
  std::string name;
  /// Brings the screen up; the game is launched on the main screen with every tour seen
  /// unless the row asks for a tour.
  std::function<void(GameHarness&)> open;
  /// Writes again what the game writes from the tables when the screen opens (run after
  /// each change of language); none when the labels follow the language by themselves.
  std::function<void()> rewrite = nullptr;
};

/// The game launched on the main screen, its screens brought up as a player would.
class ScreenHarness : public GameHarness {
 public:
  ScreenHarness() : GameHarness(HarnessOptions{.openGame = false}) {}
  void TestBody() override {}
  using GameHarness::engine;
  using GameHarness::runner;
  using GameHarness::Tap;
};

inline constexpr const char* kMain = "Canvas/MainScreen/MainScreen-Content";
inline constexpr const char* kMenuButton = "Canvas/SettingsManager/Settings-Screen-GamePlay/MenuBtn";

inline void SeeAllTours() {
  for (const char* key : {"HexTour", "BombTour", "TimerTour"}) engine::PlayerPrefs::SetInt(key, 1);
}

inline void OpenMode(GameHarness& h, const char* mode) {
  SeeAllTours();
  std::string error;
  ASSERT_TRUE(StartModeFromCommandLine(mode, error)) << error;
  static_cast<ScreenHarness&>(h).engine.Advance(1.0);
}

inline void ShowGameOver(const std::string& reasonKey) {
  game::GameOver::instance->setScore(game::GameMode::bomb, 1234567, 7654321,
                                     omu::OmuLocalization::GetValueOf(reasonKey).value_or(""));
}

/// Every screen a player can bring up, each with how to bring it up on a freshly launched game.
inline std::vector<ScreenCase> Screens() {
  auto tour = [](const char* card, const char* seenKey) {
    return [card, seenKey](GameHarness& h) {
      auto& t = static_cast<ScreenHarness&>(h);
      SeeAllTours();
      engine::PlayerPrefs::SetInt(seenKey, 0);
      t.Tap(std::string(kMain) + "/" + card);
      t.engine.Advance(0.8);
    };
  };
  auto gameOver = [](const char* reasonKey) {
    return ScreenCase{std::string("GameOver_") + reasonKey,
                      [reasonKey](GameHarness& h) {
                        OpenMode(h, "bomb");
                        ShowGameOver(reasonKey);
                        game::GameOver::instance->UIShow();
                        // As after a game that was kept, so that it can be watched again.
                        game::GameOver::instance->btnWatchAgain->SetActive(true);
                        static_cast<ScreenHarness&>(h).engine.Advance(0.8);
                        // The rating prompt comes up over it; it is looked at on its own.
                        game::RateUsManger::instance->RateUIHide();
                        static_cast<ScreenHarness&>(h).engine.Advance(0.8);
                      },
                      [reasonKey] { ShowGameOver(reasonKey); }};
  };
  return {
      {"Main", [](GameHarness&) {}},
      {"HexTour", tour("HexBtn", "HexTour")},
      {"BombTour", tour("BombBtn", "BombTour")},
      {"TimerTour", tour("TimerBtn", "TimerTour")},
      {"HexGame", [](GameHarness& h) { OpenMode(h, "hex"); }},
      {"BombGame", [](GameHarness& h) { OpenMode(h, "bomb"); }},
      {"TimerGame", [](GameHarness& h) { OpenMode(h, "timer"); }},
      {"MenuOnMain",
       [](GameHarness& h) {
         auto& t = static_cast<ScreenHarness&>(h);
         t.Tap(kMenuButton);
         t.engine.Advance(1.1);
       }},
      {"MenuInGame",
       [](GameHarness& h) {
         auto& t = static_cast<ScreenHarness&>(h);
         OpenMode(h, "hex");
         t.Tap(kMenuButton);
         t.engine.Advance(1.1);
       }},
      {"QuitGame",
       [](GameHarness& h) {
         game::QuitconfirmGame::instance->UIShow();
         static_cast<ScreenHarness&>(h).engine.Advance(0.6);
       }},
      {"QuitPlay",
       [](GameHarness& h) {
         OpenMode(h, "hex");
         game::QuitconfirmPlay::instance->UIShow();
         static_cast<ScreenHarness&>(h).engine.Advance(0.6);
       }},
      {"RateWithClose",
       [](GameHarness& h) {
         game::RateUsManger::instance->RateUIShow();
         static_cast<ScreenHarness&>(h).engine.Advance(0.6);
       }},
      {"RateWithNeverAsk",
       [](GameHarness& h) {
         engine::PlayerPrefs::SetInt("ShowRate", 5);
         engine::PlayerPrefs::SetInt("InAppRate", 1);
         game::RateUsManger::instance->RateUIAutoShow();
         static_cast<ScreenHarness&>(h).engine.Advance(0.6);
       }},
      {"Link",
       [](GameHarness& h) {
         auto& t = static_cast<ScreenHarness&>(h);
         t.Tap(kMenuButton);
         t.engine.Advance(1.1);
         engine::GameObject* list =
             t.engine.scene().Find("Canvas/SettingsManager/Settings-Screen-GamePlay/DropDown/CrossPromotion/GameList");
         ASSERT_NE(list, nullptr);
         ASSERT_GT(list->childCount(), 0);
         t.runner->Press(t.runner->CanvasPointOf(*list->GetChild(0)));
         t.runner->Release(t.runner->CanvasPointOf(*list->GetChild(0)));
         t.engine.Advance(0.6);
       }},
      gameOver("TipsNoPlace"),
      gameOver("TipsBombOver"),
      gameOver("TipsTimeOut"),
      {"LanguagePicker",
       [](GameHarness& h) {
         game::MainScreen::instance->BtnTrans();
         static_cast<ScreenHarness&>(h).engine.Advance(0.6);
       }},
      {"Help",
       [](GameHarness& h) {
         game::HelpOverlay::instance->UIShow();
         static_cast<ScreenHarness&>(h).engine.Advance(0.6);
       }},
      {"Statistics",
       [](GameHarness& h) {
         auto& t = static_cast<ScreenHarness&>(h);
         t.Tap(std::string(kMain) + "/StatsBtn");
         t.engine.Advance(0.6);
       }},
      {"StatisticsDaily",
       [](GameHarness& h) {
         auto& t = static_cast<ScreenHarness&>(h);
         t.Tap(std::string(kMain) + "/StatsBtn");
         t.engine.Advance(0.6);
         t.Tap("Canvas/Statistics-Screen/MainUI/WindowUI/PreviousPage");
         t.engine.Advance(0.6);
       },
       [] { game::StatisticsScreen::instance->Refresh(); }},
      {"Records",
       [](GameHarness& h) {
         rules::Replay game;
         game.kind = rules::ReplayKind::Hex;
         game.result = {1234567, 1234, 12345};
         game.steps = {{rules::ReplayStep::Kind::Place, 0, 30, -1}};
         game::RecordsStore::Keep(game);
         game::GamePlay::GamePlayMode = game::GameMode::hex;
         game::RecordsScreen::instance->UIShow();
         static_cast<ScreenHarness&>(h).engine.Advance(0.8);
       },
       [] { game::RecordsScreen::instance->NextPage(0); }},
      {"Replay",
       [](GameHarness& h) {
         game::ReplayViewer::instance->MainUI->SetActive(true);
         static_cast<ScreenHarness&>(h).engine.Advance(0.6);
       }},
      {"HouseAd",
       [](GameHarness& h) {
         OpenMode(h, "hex");
         game::HouseAdPanel::instance->Show(nullptr, nullptr);
         static_cast<ScreenHarness&>(h).engine.Advance(0.6);
       }},
  };
}

}  // namespace app::testing
