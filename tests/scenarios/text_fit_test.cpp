// Every visible label of every screen, in all 34 languages, measured against its box and
// its neighbours (see TextFitProbe). A screen joins by adding a row to `Screens()`: its name
// and how a player would bring it up on a freshly launched game.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/scene/game_commands.h"
#include "game/records/records_store.h"
#include "game_harness.h"
#include "localization/language.h"
#include "localization/omu_localization.h"
#include "localization/trans_manager.h"
#include "services/ads/house_ad_panel.h"
#include "services/link_manager.h"
#include "text_fit_probe.h"
#include "ui/game_over.h"
#include "ui/main_screen.h"
#include "ui/quitconfirm_game.h"
#include "ui/quitconfirm_play.h"
#include "ui/rate_us_manger.h"
#include "ui/records_screen.h"
#include "ui/replay_viewer.h"
#include "ui/tour_manager.h"

namespace app::testing {
namespace {

using omu::Language;

// Each row of `Screens()` becomes one parameterised test. The test launches a game of its own,
// runs `open` once, then goes round the languages on that same open screen: switch language, call
// `rewrite` if the row has one, step the engine, and let `TextFitProbe` report every fault under
// "Canvas". The save notice hangs on another canvas, so a separate test takes it through the same
// round.
struct ScreenCase {
  std::string name;
  /// Brings the screen up; the game is launched on the main screen with every tour seen
  /// unless the row asks for a tour.
  std::function<void(GameHarness&)> open;
  /// Writes again what the game writes from the tables when the screen opens (run after
  /// each change of language); none when the labels follow the language by themselves.
  std::function<void()> rewrite = nullptr;
};

// A game harness that a test body can hold as a local variable. `TestBody` is pure virtual in
// gtest, so the empty override makes the class concrete, and the using-declarations open members
// to the free functions and lambdas here. The rows receive a `GameHarness&` and cast it down,
// which is valid only while the object passed in really is a `TextFitHarness`.
class TextFitHarness : public GameHarness {
 public:
  TextFitHarness() : GameHarness(HarnessOptions{.openGame = false}) {}
  void TestBody() override {}
  using GameHarness::engine;
  using GameHarness::runner;
  using GameHarness::Tap;
};

constexpr const char* kMain = "Canvas/MainScreen/MainScreen-Content";
constexpr const char* kMenuButton = "Canvas/SettingsManager/Settings-Screen-GamePlay/MenuBtn";

void SeeAllTours() {
  for (const char* key : {"HexTour", "BombTour", "TimerTour"}) engine::PlayerPrefs::SetInt(key, 1);
}

// Returns void because ASSERT_TRUE needs it. A failed start leaves only this function: the calling
// row carries on, and the test stops later at its HasFatalFailure check.
void OpenMode(GameHarness& h, const char* mode) {
  SeeAllTours();
  std::string error;
  ASSERT_TRUE(StartModeFromCommandLine(mode, error)) << error;
  static_cast<TextFitHarness&>(h).engine.Advance(1.0);
}

// Hands over the reason as text already looked up in the current language, so it has to run again
// after each language change. A key without a value gives an empty reason. The seven-digit scores
// make the number labels wide.
void ShowGameOver(const std::string& reasonKey) {
  game::GameOver::instance->setScore(game::GameMode::bomb, 1234567, 7654321,
                                     omu::OmuLocalization::GetValueOf(reasonKey).value_or(""));
}

std::vector<ScreenCase> Screens() {
  // Builds the `open` step of a tour row. The returned lambda outlives this call, so it keeps the
  // two pointers by value; they point to string literals, which last as long as the program.
  auto tour = [](const char* card, const char* seenKey) {
    return [card, seenKey](GameHarness& h) {
      auto& t = static_cast<TextFitHarness&>(h);
      SeeAllTours();
      // Must follow `SeeAllTours`, which would set the key back to 1. For the TimerTour row the
      // result is HexTour 1, BombTour 1, TimerTour 0, so tapping TimerBtn meets just one unseen
      // tour.
      engine::PlayerPrefs::SetInt(seenKey, 0);
      t.Tap(std::string(kMain) + "/" + card);
      t.engine.Advance(0.8);
    };
  };
  // Makes a whole row from a reason key: "TipsNoPlace" gives the test name GameOver_TipsNoPlace.
  // Opening and rewriting share the key, so both write the same reason.
  auto gameOver = [](const char* reasonKey) {
    return ScreenCase{std::string("GameOver_") + reasonKey,
                      [reasonKey](GameHarness& h) {
                        OpenMode(h, "bomb");
                        ShowGameOver(reasonKey);
                        game::GameOver::instance->UIShow();
                        // As after a game that was kept, so that it can be watched again.
                        game::GameOver::instance->btnWatchAgain->SetActive(true);
                        // Time has to pass before the hide below, or the prompt would not be up
                        // yet to be hidden.
                        static_cast<TextFitHarness&>(h).engine.Advance(0.8);
                        // The rating prompt comes up over it; it is looked at on its own.
                        game::RateUsManger::instance->RateUIHide();
                        static_cast<TextFitHarness&>(h).engine.Advance(0.8);
                      },
                      [reasonKey] { ShowGameOver(reasonKey); }};
  };
  // Building the list only stores lambdas; no game is needed until a test calls them.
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
         auto& t = static_cast<TextFitHarness&>(h);
         t.Tap(kMenuButton);
         t.engine.Advance(1.1);
       }},
      {"MenuInGame",
       [](GameHarness& h) {
         auto& t = static_cast<TextFitHarness&>(h);
         OpenMode(h, "hex");
         t.Tap(kMenuButton);
         t.engine.Advance(1.1);
       }},
      {"QuitGame",
       [](GameHarness& h) {
         game::QuitconfirmGame::instance->UIShow();
         static_cast<TextFitHarness&>(h).engine.Advance(0.6);
       }},
      {"QuitPlay",
       [](GameHarness& h) {
         OpenMode(h, "hex");
         game::QuitconfirmPlay::instance->UIShow();
         static_cast<TextFitHarness&>(h).engine.Advance(0.6);
       }},
      {"RateWithClose",
       [](GameHarness& h) {
         game::RateUsManger::instance->RateUIShow();
         static_cast<TextFitHarness&>(h).engine.Advance(0.6);
       }},
      {"RateWithNeverAsk",
       [](GameHarness& h) {
         engine::PlayerPrefs::SetInt("ShowRate", 5);
         engine::PlayerPrefs::SetInt("InAppRate", 1);
         game::RateUsManger::instance->RateUIAutoShow();
         static_cast<TextFitHarness&>(h).engine.Advance(0.6);
       }},
      {"Link",
       [](GameHarness& h) {
         auto& t = static_cast<TextFitHarness&>(h);
         t.Tap(kMenuButton);
         t.engine.Advance(1.1);
         engine::GameObject* list =
             t.engine.scene().Find("Canvas/SettingsManager/Settings-Screen-GamePlay/DropDown/CrossPromotion/GameList");
         // These checks come before GetChild(0), which needs a list with at least one entry.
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
         static_cast<TextFitHarness&>(h).engine.Advance(0.6);
       }},
      {"Records",
       [](GameHarness& h) {
         // The records list needs an entry to show, so a one-step game is kept before the screen
         // opens. Its kind and `GamePlayMode` are both hex, and its long result figures fill the
         // number labels.
         rules::Replay game;
         game.kind = rules::ReplayKind::Hex;
         game.result = {1234567, 1234, 12345};
         game.steps = {{rules::ReplayStep::Kind::Place, 0, 30, -1}};
         game::RecordsStore::Keep(game);
         game::GamePlay::GamePlayMode = game::GameMode::hex;
         game::RecordsScreen::instance->UIShow();
         static_cast<TextFitHarness&>(h).engine.Advance(0.8);
       },
       [] { game::RecordsScreen::instance->NextPage(0); }},
      {"Replay",
       [](GameHarness& h) {
         // Switches the viewer's interface on directly, without loading a replay.
         game::ReplayViewer::instance->MainUI->SetActive(true);
         static_cast<TextFitHarness&>(h).engine.Advance(0.6);
       }},
      {"HouseAd",
       [](GameHarness& h) {
         OpenMode(h, "hex");
         game::HouseAdPanel::instance->Show(nullptr, nullptr);
         static_cast<TextFitHarness&>(h).engine.Advance(0.6);
       }},
  };
}

class TextFitTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(TextFitTest, EveryLabelShowsItsWholeTextInsideItsBoxClearOfItsNeighbours) {
  TextFitHarness h;
  GetParam().open(h);
  // An ASSERT inside `open` ends only the function it stands in. Without this check the loop would
  // measure whatever screen happened to be up, once per language.
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  for (const Language language : omu::AllLanguages()) {
    SCOPED_TRACE(omu::LanguageName(language));
    omu::TransManager::instance->Changelanguage(omu::LanguageName(language));
    // Comes after the language change, so that the new tables are read, and before the step, so
    // that the probe sees the new text. Calling an empty std::function would throw, hence the
    // test.
    if (GetParam().rewrite) GetParam().rewrite();
    h.engine.Step();
    // ADD_FAILURE does not stop the test, so one run lists the faults of all languages, each
    // traced to its language name.
    for (const std::string& fault : TextFitProbe::Faults(*h.engine.scene().Find("Canvas"))) ADD_FAILURE() << fault;
  }
}

// The banner saying progress cannot be saved lies above every screen, on a canvas of its own.
TEST(SaveNoticeFitTest, TheBannerShowsItsWholeTextInEveryLanguage) {
  TextFitHarness h;
  engine::GameObject* notice = h.engine.scene().Find("NoticeCanvas");
  ASSERT_NE(notice, nullptr);
  // Shown by hand, so no save has to fail first.
  notice->Find("SaveNotice")->SetActive(true);
  for (const Language language : omu::AllLanguages()) {
    SCOPED_TRACE(omu::LanguageName(language));
    omu::TransManager::instance->Changelanguage(omu::LanguageName(language));
    h.engine.Step();
    // A label still holding its key would probably fit its box and pass the probe, so the missing
    // translation is caught here.
    EXPECT_NE(notice->Find("SaveNotice/Text")->GetComponent<engine::Text>()->text, "TxtSaveFailed");
    for (const std::string& fault : TextFitProbe::Faults(*notice)) ADD_FAILURE() << fault;
  }
}

// The row name becomes the test name, so gtest requires it to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllScreens, TextFitTest, ::testing::ValuesIn(Screens()),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });

}  // namespace
}  // namespace app::testing
