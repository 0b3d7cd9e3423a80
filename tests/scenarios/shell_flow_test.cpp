/*
 * Drives the app from its main screen by simulated taps and back key presses, and checks which
 * screen ends up on top, which mode runs and what was stored or sent. Taps are aimed at scene
 * paths, time is moved on by hand, and results are read from the scene, the screens' instances,
 * PlayerPrefs and the analytics lines. Mode cards and several other buttons block input for half a
 * second, so the waits between taps matter: 0.6 s clears the block, shorter waits test it. The
 * game-over tests build on the same fixture but start inside an open hex game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "game/board/game_mode.h"
#include "game/common/find_object.h"
#include "game/state/game_data_manager.h"
#include "game_harness.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/local_analytics.h"
#include "ui/canvas_fit.h"
#include "ui/game_controller.h"
#include "ui/input_manager.h"
#include "ui/main_screen.h"
#include "ui/quitconfirm_game.h"
#include "ui/rate_us_manger.h"
#include "ui/tour_manager.h"
#include "ui/window_anime_manager.h"

namespace app::testing {
namespace {

constexpr const char* kMain = "Canvas/MainScreen/MainScreen-Content";
constexpr const char* kTourUI = "Canvas/Tour/TourUI";

/// A launch that stays on the main screen, as a player sees it.
class ShellFlowTest : public GameHarness {
 protected:
  ShellFlowTest() : GameHarness(HarnessOptions{.openGame = false}) {}

  // Presses and releases at the target's point on the canvas, so the button reacts as it would to
  // a finger. The ASSERT returns from this helper alone: after a wrong path the calling test
  // records a fatal failure but still runs its next lines.
  void Tap(const std::string& path) {
    engine::GameObject* target = engine.scene().Find(path);
    ASSERT_NE(target, nullptr) << path;
    const engine::Vector2 at = runner->CanvasPointOf(*target);
    runner->Press(at);
    runner->Release(at);
  }
  // Key down and key up are injected with a frame between them, so the app gets to handle the
  // press before the release arrives. The helper therefore also moves the game on by two steps.
  void BackKey() {
    engine::PlatformEvent down;
    down.kind = engine::PlatformEvent::Kind::KeyDown;
    down.key = "Escape";
    backend_->Inject(down);
    engine.Step();
    engine::PlatformEvent up = down;
    up.kind = engine::PlatformEvent::Kind::KeyUp;
    backend_->Inject(up);
    engine.Step();
  }

  // Looked up on each call, so no pointer is kept across a Launch() in the middle of a test.
  [[nodiscard]] engine::GameObject* Canvas() const { return engine.scene().Find("Canvas"); }
  /// The screen drawn over every other: the last child of "Canvas" whose content is up.
  /// The settings menu's button floats over the main and game-play screens and is no
  /// screen of its own.
  [[nodiscard]] std::string TopScreen() const {
    for (int i = Canvas()->childCount() - 1; i >= 0; --i) {
      const engine::GameObject* screen = Canvas()->GetChild(i);
      if (screen->name == "SettingsManager") continue;
      for (const auto& content : screen->children()) {
        // One active direct child is enough for a screen to count as up; the screen object's own
        // active flag is not looked at. With GameOver and RateUs both up, the later sibling,
        // RateUs, is the answer.
        if (content->activeSelf()) return screen->name;
      }
    }
    return "";
  }
  // Both conditions are needed: the game's UI can be active while a dialog lies over it, and then
  // the game does not count as open.
  [[nodiscard]] bool GameOpen() const { return controller().GameUI->activeSelf() && TopScreen() == "GamePlay"; }
  [[nodiscard]] bool TourPageShown(const char* page) const {
    engine::GameObject* object = engine.scene().Find(std::string(kTourUI) + "/Panel/" + page);
    // Asks for activeInHierarchy because a page may keep its own active flag while TourUI above it
    // is closed. A path that finds nothing counts as not shown.
    return object && object->activeInHierarchy();
  }

  /// The names of the analytics events sent so far, in order.
  [[nodiscard]] static std::vector<std::string> SentEvents() {
    std::vector<std::string> names;
    auto* manager = game::FindObjectOfType<game::AnalyticsManager>();
    auto* local = manager ? dynamic_cast<game::LocalAnalytics*>(manager->service.get()) : nullptr;
    // Without an analytics manager, or with a service other than LocalAnalytics, the list stays
    // empty, so a comparison with expected names fails instead of crashing.
    if (!local) return names;
    const std::string marker = "\"kind\":\"event\"";
    for (const std::string& line : local->memoryLines()) {
      if (line.find(marker) == std::string::npos) continue;
      const std::size_t at = line.find("\"name\":\"");
      if (at == std::string::npos) continue;
      // Skips the 8 characters of "name":" including its quotes, so from points at the first
      // letter of the value. The name then runs up to the next quote: "name":"Start0" gives
      // Start0.
      const std::size_t from = at + 8;
      names.push_back(line.substr(from, line.find('"', from) - from));
    }
    return names;
  }

  /// Reaches the game-over screen through a real last move.
  void PlayToGameOver() {
    PrepareNearlyFullBoard();
    DrawOnly({"Piece-Three-Row"});
    ASSERT_EQ(Place(0, pair_.first, pair_.second), DropResult::Placed);
    // After the last move the reason is shown on the board first; the game-over screen follows
    // later, and 3.2 s is long enough for it and the rating dialog to be up.
    engine.Advance(3.2);
    ASSERT_TRUE(game::GameOver::instance->GameOverUI->activeSelf());
    EXPECT_EQ(TopScreen(), "RateUs") << "the rating dialog comes up over the game-over screen";
    CloseRating();
  }

  /// Closes the rating dialog through its close button (no input block) and lets it go.
  void CloseRating() {
    Tap("Canvas/RateUs/MainUI/WindowUI/CloseBtn");
    engine.Advance(0.4);
  }
};

TEST_F(ShellFlowTest, TheAppOpensOnTheMainScreen) {
  EXPECT_EQ(TopScreen(), "MainScreen");
  EXPECT_FALSE(controller().GameUI->activeSelf());
  EXPECT_FALSE(engine.scene().Find(kTourUI)->activeSelf());
  ASSERT_NE(game::GameController::instance, nullptr);
  EXPECT_EQ(game::GameController::instance->TopWindow(), engine.scene().Find("Canvas/MainScreen"))
      << "the main screen pushed itself when it started";
}

TEST_F(ShellFlowTest, TheFirstBombPressShowsTheBombTourAndItsCloseStartsABombGame) {
  Tap(std::string(kMain) + "/BombBtn");
  EXPECT_EQ(TopScreen(), "Tour");
  EXPECT_TRUE(TourPageShown("BombTour"));
  EXPECT_FALSE(TourPageShown("HexTour"));
  EXPECT_FALSE(TourPageShown("TimeTour"));
  // The tour is marked as seen when it opens, not when its play button is pressed. That is why the
  // second bomb press below goes straight to the game.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BombTour", 0), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("HexTour", 0), 0);
  EXPECT_FALSE(controller().GameUI->activeSelf()) << "the tour comes instead of the game";
  EXPECT_EQ(game::MainScreen::instance->eventTimes, 1);
  // The number in the event is the count before this press: the first press sends Start0 and
  // leaves eventTimes at 1, the second sends Start1 and leaves it at 2.
  EXPECT_EQ(SentEvents(), std::vector<std::string>{"Start0"});

  engine.Advance(0.6);
  game::GamePlay::GamePlayMode = game::GameMode::timer;  // the page's own mode counts
  Tap(std::string(kTourUI) + "/Panel/BombTour/PlayBtn");
  EXPECT_FALSE(engine.scene().Find(kTourUI)->activeSelf());
  // The mode was set to timer just before the tap, so bomb can be seen here only if the page's
  // play button set it.
  EXPECT_EQ(game::GamePlay::GamePlayMode, game::GameMode::bomb);
  EXPECT_TRUE(GameOpen());
  EXPECT_EQ(game::GameController::instance->TopWindow(), controller().gameObject());

  // Home again; the bomb card now opens the game straight away.
  game::MainScreen::instance->UIShow();
  EXPECT_EQ(TopScreen(), "MainScreen");
  engine.Advance(0.6);
  Tap(std::string(kMain) + "/BombBtn");
  EXPECT_TRUE(GameOpen());
  EXPECT_FALSE(engine.scene().Find(kTourUI)->activeSelf());
  EXPECT_EQ(game::MainScreen::instance->eventTimes, 2);
  EXPECT_EQ(SentEvents(), (std::vector<std::string>{"Start0", "Start1"}));
}

TEST_F(ShellFlowTest, EachModeShowsOnlyItsOwnTourPageTheFirstTime) {
  struct Case {
    const char* card;
    const char* page;
    const char* key;
    game::GameMode mode;
  };
  // Page name and stored key are separate columns because they differ for the timer mode: the page
  // is TimeTour, the key TimerTour.
  const Case cases[] = {{"HexBtn", "HexTour", "HexTour", game::GameMode::hex},
                        {"TimerBtn", "TimeTour", "TimerTour", game::GameMode::timer}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    game::MainScreen::instance->UIShow();
    engine.Advance(0.6);
    Tap(std::string(kMain) + "/" + c.card);
    EXPECT_TRUE(TourPageShown(c.page));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, 0), 1);
    engine.Advance(0.6);
    Tap(std::string(kTourUI) + "/Panel/" + c.page + "/PlayBtn");
    EXPECT_EQ(game::GamePlay::GamePlayMode, c.mode);
    EXPECT_TRUE(GameOpen());
  }
}

TEST_F(ShellFlowTest, TwoPressesWithinHalfASecondActOnceAndOneHalfASecondLaterActs) {
  Tap(std::string(kMain) + "/HexBtn");
  ASSERT_TRUE(TourPageShown("HexTour"));
  // While input is blocked the EventSystem component is disabled, which is how the second press
  // gets lost.
  EXPECT_FALSE(engine.scene().Find("EventSystem")->GetComponent<engine::EventSystem>()->enabled());
  engine.Advance(0.3);
  Tap(std::string(kTourUI) + "/Panel/HexTour/PlayBtn");
  EXPECT_TRUE(TourPageShown("HexTour")) << "0.37 s after the first press the second is dropped";
  EXPECT_FALSE(controller().GameUI->activeSelf());
  // The two waits add up to 0.47 s; the frames run by the taps make up the rest of the half
  // second. Changing either wait, or the frames a tap takes, moves the second and third press
  // relative to the end of the block.
  engine.Advance(0.17);
  Tap(std::string(kTourUI) + "/Panel/HexTour/PlayBtn");
  EXPECT_FALSE(engine.scene().Find(kTourUI)->activeSelf()) << "0.5 s after the first press input is back";
  EXPECT_TRUE(GameOpen());
}

TEST_F(ShellFlowTest, TwoModeCardsPressedTogetherStartOnlyTheFirst) {
  // With the tours marked as seen, a card starts its game directly. Otherwise the first press
  // would open a tour page and the mode check below would test something else.
  for (const char* key : {"HexTour", "BombTour", "TimerTour"}) engine::PlayerPrefs::SetInt(key, 1);
  const engine::GameObject* bomb = engine.scene().Find(std::string(kMain) + "/BombBtn");
  const engine::GameObject* timer = engine.scene().Find(std::string(kMain) + "/TimerBtn");
  runner->Press(runner->CanvasPointOf(*bomb));
  runner->Release(runner->CanvasPointOf(*bomb));
  runner->Press(runner->CanvasPointOf(*timer));
  runner->Release(runner->CanvasPointOf(*timer));
  EXPECT_EQ(game::GamePlay::GamePlayMode, game::GameMode::bomb);
  EXPECT_EQ(game::MainScreen::instance->eventTimes, 1);
}

TEST_F(ShellFlowTest, TheRatingButtonTakesNoBlock) {
  engine::PlayerPrefs::SetInt("HexTour", 1);
  Tap(std::string(kMain) + "/RateBtn");
  EXPECT_TRUE(game::InputManager::isTouchAvailable);
  // The dialog covers the cards and is still sliding in; its close takes no block either,
  // and 0.4 s later, within the half second a block would last, the card acts.
  game::RateUsManger::instance->RateUIHide();
  engine.Advance(0.4);
  Tap(std::string(kMain) + "/HexBtn");
  EXPECT_TRUE(GameOpen()) << "a mode card right after the rating button acts";
}

TEST_F(ShellFlowTest, TheBackKeyOpensTheQuitDialogOnTheMainAndTheGamePlayScreens) {
  game::QuitconfirmGame* dialog = game::QuitconfirmGame::instance;
  ASSERT_NE(dialog, nullptr);
  auto* anime = dialog->gameObject()->GetComponent<game::WindowAnimeManager>();
  ASSERT_NE(anime, nullptr);
  ASSERT_TRUE(anime->WindowUI);
  const auto panelX = [&] { return anime->WindowUI->transform().localPosition().x; };
  // The order matters: the first pass ends with the dialog closed over the main screen, and the
  // second starts from there by tapping the hex card.
  for (const bool inGame : {false, true}) {
    SCOPED_TRACE(inGame ? "game-play screen" : "main screen");
    if (inGame) {
      engine::PlayerPrefs::SetInt("HexTour", 1);
      engine.Advance(0.6);
      Tap(std::string(kMain) + "/HexBtn");
      ASSERT_TRUE(GameOpen());
    }
    // Outlasts the block started by the card's tap in the second pass; otherwise the back key
    // would be dropped.
    engine.Advance(0.6);
    ASSERT_FALSE(dialog->MainUI->activeSelf());
    BackKey();
    EXPECT_TRUE(dialog->MainUI->activeSelf());
    EXPECT_EQ(TopScreen(), "Quit-Confirm-Game") << "the dialog is raised over the screen";
    EXPECT_FALSE(game::InputManager::isTouchAvailable) << "the back key went through the gate";
    // A second back key within 0.5 s does nothing: the panel slides on instead of starting
    // over from -700.
    engine.Advance(0.2);
    // The slide starts at -700 and has passed -100 after 0.2 s. A restart would throw the panel
    // far back to the left, so the same bound checked after the second key tells the two cases
    // apart.
    ASSERT_GT(panelX(), -100.f);
    BackKey();
    EXPECT_GT(panelX(), -100.f) << "the slide was not started again";
    // Cancelled once input is back, the dialog closes; the next back key opens it again.
    engine.Advance(0.3);
    dialog->UIHide();
    // Shorter than the half second block on purpose: the back key acting right afterwards also
    // shows that hiding the dialog took no block of its own.
    engine.Advance(0.4);
    EXPECT_FALSE(dialog->MainUI->activeSelf());
    BackKey();
    EXPECT_TRUE(dialog->MainUI->activeSelf()) << "0.5 s later the back key acts again";
    dialog->UIHide();
  }
}

TEST_F(ShellFlowTest, EveryLaunchIsCounted) {
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LaunchCount", 0), 1);
  EXPECT_EQ(game::GameController::getLaunchCount(), 1);
  // Keeping the store makes this a second launch of the same installation, so the count goes from
  // 1 to 2.
  Launch({.openGame = false, .freshStore = false});
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LaunchCount", 0), 2);
  // The default of -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Startimes", -1), -1) << "nothing writes the start count";
  // Each launch counts its mode starts again from the stored start value.
  engine::PlayerPrefs::SetInt("Startimes", 7);
  Launch({.openGame = false, .freshStore = false});
  Tap(std::string(kMain) + "/HexBtn");
  // The hex tour has not been seen here, so the tap opens the tour page; the start event is sent
  // all the same.
  EXPECT_EQ(SentEvents(), std::vector<std::string>{"Start7"});
}

TEST_F(ShellFlowTest, TheCanvasFitsTheScreenShapeAtLaunch) {
  struct Case {
    engine::ScreenSize size;
    float match;
  };
  // The reference shape is 1920 / 1080 = 1.78. A 1080 x 2400 screen is taller (2.22) and matches
  // the width, giving a canvas 1080 units wide and 2400 high. A 1536 x 2048 screen is squatter
  // (1.33) and matches the height, giving 1440 by 1920; matching the width there would leave only
  // 1440 units of height.
  const Case cases[] = {{{1080, 2400}, 0.f}, {{1536, 2048}, 1.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.size.width << "x" << c.size.height);
    Launch({.size = c.size, .openGame = false});
    auto* canvas = engine.scene().Find("Canvas");
    auto* fit = canvas->GetComponent<game::CanvasFit>();
    ASSERT_NE(fit, nullptr);
    EXPECT_NEAR(fit->CanvasNum, 1920.f / 1080.f, 1e-4);
    EXPECT_NEAR(fit->SystemNum, static_cast<float>(c.size.height) / static_cast<float>(c.size.width), 1e-4);
    EXPECT_FLOAT_EQ(canvas->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, c.match);
    // The whole reference column is in view: the canvas is at least 1080 × 1920 units.
    const engine::Vector2 size = canvas->transform().size();
    // The half unit of slack absorbs rounding in the scaled canvas size.
    EXPECT_GE(size.x + 0.5f, 1080.f);
    EXPECT_GE(size.y + 0.5f, 1920.f);
  }
}

class GameOverFlowTest : public ShellFlowTest {
 protected:
  // Opens a hex game with the tour already marked as seen, and waits out the input block so that a
  // test's first tap counts. A fatal failure here makes GoogleTest skip the test body.
  void SetUp() override {
    engine::PlayerPrefs::SetInt("HexTour", 1);
    Tap(std::string(kMain) + "/HexBtn");
    ASSERT_TRUE(GameOpen());
    engine.Advance(0.6);
  }
  static constexpr const char* kPanel = "Canvas/GameOver/GameOverUI/Panel";
  [[nodiscard]] engine::GameObject* Panel() const { return engine.scene().Find(kPanel); }
  [[nodiscard]] engine::Image* Dimmer() const {
    return engine.scene().Find("Canvas/GameOver/GameOverUI/Dimmer")->GetComponent<engine::Image>();
  }
};

TEST_F(GameOverFlowTest, TheScreenSlidesInOverTheDimmerAndOutAgainToTheSameRest) {
  game::GameOver* over = game::GameOver::instance;
  // Taken before the first opening, so both rounds compare with the untouched position. A panel
  // left displaced by the slide out would show up in the second round.
  const float rest = Panel()->transform().anchoredPosition().x;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    over->setScore(game::GameMode::hex, 0, 0, "x");
    over->UIShow();
    // A step of zero seconds runs a frame without moving the slide on, so the panel can still be
    // seen at its start, -700.
    engine.Step(0.0);  // the frame the screen opens in, as when a press or the game opens it
    EXPECT_FLOAT_EQ(Panel()->transform().localPosition().x, -700.f);
    engine.Advance(0.35);
    EXPECT_FLOAT_EQ(Panel()->transform().anchoredPosition().x, rest);
    EXPECT_FLOAT_EQ(Dimmer()->color.a, 0.7f);
    EXPECT_EQ(TopScreen(), "RateUs");
    // The rating dialog lies over the game-over screen and has to go before the close button below
    // it can be tapped.
    CloseRating();
    EXPECT_EQ(TopScreen(), "GameOver");
    Tap(std::string(kPanel) + "/CloseBtn");
    engine.Advance(0.35);
    EXPECT_FALSE(over->GameOverUI->activeSelf());
    EXPECT_FLOAT_EQ(Dimmer()->color.a, 0.f);
    EXPECT_FLOAT_EQ(Panel()->transform().anchoredPosition().x, rest);
    EXPECT_EQ(TopScreen(), "MainScreen") << "close goes home";
    engine.Advance(0.6);
  }
}

TEST_F(GameOverFlowTest, AFinishedGameIsNotResumedAtTheNextLaunch) {
  PrepareNearlyFullBoard();
  DrawOnly({"Piece-Three-Row"});
  ASSERT_EQ(Place(0, pair_.first, pair_.second), DropResult::Placed);
  // Left while the reason shows on the board, the finished game is not stored.
  engine.owner->SendFocus(false);
  // Accepts a missing key as well as an empty stored value; the HasKey check further down, once
  // the game-over screen is up, demands that the key is gone.
  EXPECT_TRUE(engine::PlayerPrefs::GetString("TessaroGameData", "").empty());
  engine.owner->SendFocus(true);
  engine.Advance(3.2);
  ASSERT_TRUE(game::GameOver::instance->GameOverUI->activeSelf());
  EXPECT_EQ(game::GameOver::instance->txtBestScore->text, "Best: 20");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("TessaroGameData")) << "the game-over screen discarded it";
  EXPECT_TRUE(game::GameDataManager::instance->lastMoveData.empty());
  // The app loses the focus and is closed on the game-over screen, then started again.
  engine.owner->RequestQuit();
  Launch({.openGame = false, .freshStore = false});
  EXPECT_EQ(TopScreen(), "MainScreen");
  EXPECT_FALSE(controller().GameUI->activeSelf()) << "nothing was resumed";
  EXPECT_EQ(controller().Score, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("bestscore_hex", 0), 20) << "the best score stays";
}

TEST_F(GameOverFlowTest, HomeLeavesAFreshBoardAndCloseLeavesTheBoardAsItWas) {
  // Each pass ends by starting a hex game again, because PlayToGameOver needs an open board.
  for (const char* button : {"HomeBtn", "CloseBtn"}) {
    SCOPED_TRACE(button);
    PlayToGameOver();
    engine.Advance(0.6);
    Tap(std::string(kPanel) + "/" + button);
    engine.Advance(0.6);
    EXPECT_EQ(TopScreen(), "MainScreen");
    EXPECT_FALSE(game::GameOver::instance->GameOverUI->activeSelf());
    if (std::string(button) == "HomeBtn") {
      EXPECT_TRUE(FilledCells().empty()) << "home resets the board";
      EXPECT_EQ(controller().Score, 0);
    } else {
      EXPECT_FALSE(FilledCells().empty()) << "close leaves the board to the next start";
    }
    engine.Advance(0.6);
    Tap(std::string(kMain) + "/HexBtn");
    ASSERT_TRUE(GameOpen());
    engine.Advance(0.6);
  }
}

TEST_F(GameOverFlowTest, RetryThenHomeWithinHalfASecondOnlyRetries) {
  PlayToGameOver();
  engine.Advance(0.6);
  Tap(std::string(kPanel) + "/RetryBtn");
  // No time is advanced between the two taps, so this one falls inside the block that the retry
  // started. Had it acted, the main screen would be on top and GameOpen() false.
  Tap(std::string(kPanel) + "/HomeBtn");
  engine.Advance(0.6);
  EXPECT_TRUE(GameOpen()) << "the retry acted, the home press was dropped";
  EXPECT_TRUE(FilledCells().empty());
  EXPECT_EQ(game::GamePlay::GamePlayMode, game::GameMode::hex);
  // A retry also deals a new tray: all three slots hold a piece again.
  for (int k = 0; k < 3; ++k) EXPECT_NE(PieceIn(k), nullptr) << "slot " << k;
}

}  // namespace
}  // namespace app::testing
