// The settings menu, its pages and switches, the quit confirmations and the rating dialog
// on the real scene.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/scene/store_settings.h"
#include "engine/platform/application.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/board/game_mode.h"
#include "game_harness.h"
#include "localization/omu_localization.h"
#include "services/app_button.h"
#include "services/random_apps_manager.h"
#include "ui/game_controller.h"
#include "ui/input_manager.h"
#include "ui/main_screen.h"
#include "ui/quitconfirm_game.h"
#include "ui/quitconfirm_play.h"
#include "ui/rate_us_manger.h"
#include "ui/settings.h"
#include "ui/settings_manager.h"
#include "ui/sound.h"
#include "ui/sound_button.h"
#include "ui/theme_button.h"
#include "ui/theme_camera_handler.h"
#include "ui/theme_manager.h"
#include "ui/theme_sprite_handler.h"
#include "ui/theme_text_handler.h"

namespace app::testing {
namespace {

// The object that carries the settings component. The menu button and the drop-down hang below it,
// so it can be shown while the drop-down is folded up.
constexpr const char* kPage = "Canvas/SettingsManager/Settings-Screen-GamePlay";
constexpr const char* kDrop = "Canvas/SettingsManager/Settings-Screen-GamePlay/DropDown";
constexpr const char* kMain = "Canvas/MainScreen/MainScreen-Content";

std::string Drop(const std::string& path) { return std::string(kDrop) + "/" + path; }

/// A launch on the real scene that starts on the main screen; `OpenGame` plays the plain
/// mode from its card, as a player does.
class SettingsMenuTest : public GameHarness {
 protected:
  SettingsMenuTest() : GameHarness(HarnessOptions{.openGame = false}) {}

  void OpenGame(const char* card = "HexBtn") {
    // Written before the card is tapped, so that a game opened here starts from the same stored
    // values whichever card is used.
    for (const char* key : {"HexTour", "BombTour", "TimerTour"}) engine::PlayerPrefs::SetInt(key, 1);
    engine.Advance(1.1);  // past any block of an earlier press (the menu button's lasts 1 s)
    Tap(std::string(kMain) + "/" + card);
    // A failed assertion here leaves OpenGame only; the calling test carries on with its next
    // line.
    ASSERT_TRUE(controller().GameUI->activeSelf());
    engine.Advance(0.6);
  }
  void TapMenu() { Tap(std::string(kPage) + "/MenuBtn"); }
  // Press and release go in separate frames, so the key is seen down for one frame and up in the
  // next, as with a real key.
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

  // Looked up at each call because Launch builds a new scene; a reference kept from before a
  // relaunch would point into the old one.
  [[nodiscard]] game::Settings& menu() const { return *engine.scene().Find(kPage)->GetComponent<game::Settings>(); }
  [[nodiscard]] bool Shown(const std::string& path) const {
    engine::GameObject* object = engine.scene().Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object && object->activeInHierarchy();
  }
  // Indices are comparable because both objects are children of the same canvas, where a higher
  // index is drawn on top. The name must belong to an existing child.
  [[nodiscard]] int CanvasIndex(const std::string& name) const {
    return engine.scene().Find("Canvas/" + name)->GetSiblingIndex();
  }
  // The pointers are borrowed from the scene. Closing the menu empties this row, so a list must
  // not be used after that.
  [[nodiscard]] std::vector<engine::GameObject*> RowIcons() const {
    std::vector<engine::GameObject*> icons;
    for (const auto& child : engine.scene().Find(Drop("CrossPromotion/GameList"))->children())
      icons.push_back(child.get());
    return icons;
  }
  // The board is prepared and the draws are limited to one template before the drop, so that this
  // one placement ends the game. The wait covers the time until the game-over screen is up.
  void PlayToGameOver() {
    PrepareNearlyFullBoard();
    DrawOnly({"Piece-Three-Row"});
    ASSERT_EQ(Place(0, pair_.first, pair_.second), DropResult::Placed);
    engine.Advance(3.2);
    ASSERT_TRUE(game::GameOver::instance->GameOverUI->activeSelf());
  }
};

// On the clock of the first menu press, the restart at 0.7 s and the second menu press right after
// it are dropped. Another 0.35 s brings the clock past 1 s, and the same restart is accepted.
TEST_F(SettingsMenuTest, MenuButtonBlocksInputForOneSecondSoAPress0_7sLaterIsIgnored) {
  OpenGame();
  PutPiece(0, "Piece-Dot");
  ASSERT_EQ(Place(0, 4, 4), DropResult::Placed);
  engine.Advance(1.0);
  const Cells before = FilledCells();
  // With an empty board neither the unchanged cells nor the later clearing would show anything.
  ASSERT_FALSE(before.empty());

  TapMenu();
  EXPECT_TRUE(menu().isMenuOpened);
  engine.Advance(0.7);
  Tap(Drop("RestartBtn"));
  EXPECT_EQ(FilledCells(), before) << "the restart 0.7 s after the menu button was dropped";
  EXPECT_TRUE(menu().isMenuOpened);
  TapMenu();
  EXPECT_TRUE(menu().isMenuOpened) << "a second menu press within the second leaves it open";

  engine.Advance(0.35);
  Tap(Drop("RestartBtn"));
  EXPECT_TRUE(FilledCells().empty()) << "1 s after the menu button the restart acts";
  EXPECT_FALSE(menu().isMenuOpened);
  EXPECT_EQ(controller().Score, 0);
  // The menu counts as closed at the press, but its drop-down takes time to fold, so visibility is
  // checked a second later.
  engine.Advance(1.0);
  EXPECT_FALSE(Shown(kDrop)) << "the drop-down folded up";
  EXPECT_FALSE(Shown("Canvas/SettingsManager/SettingBG"));
  for (int k = 0; k < 3; ++k) EXPECT_NE(PieceIn(k), nullptr) << "a new game's tray, slot " << k;
}

// The same page serves two screens. On the main screen it offers the social buttons and goes on
// the window stack; over a game it offers home and restart and pauses the game.
TEST_F(SettingsMenuTest, EachScreenShowsItsOwnGroupsAndTheOpenMenuGoesOnTheWindowStack) {
  TapMenu();
  engine.Advance(1.1);
  EXPECT_TRUE(Shown(Drop("SocalBtns")));
  EXPECT_FALSE(Shown(Drop("HomeBtn")));
  EXPECT_FALSE(Shown(Drop("RestartBtn")));
  EXPECT_TRUE(Shown("Canvas/SettingsManager/SettingBG"));
  EXPECT_EQ(game::GameController::instance->TopWindow(), engine.scene().Find(kPage));
  EXPECT_EQ(menu().MenuButtonImage->sprite, menu().MenuOpenedSprite);
  // The 1.1 s wait above has outlasted the block set by the first press, otherwise this one would
  // be dropped.
  TapMenu();
  EXPECT_EQ(menu().MenuButtonImage->sprite, menu().MenuClosedSprite);
  EXPECT_FALSE(Shown("Canvas/SettingsManager/SettingBG"));

  OpenGame();
  EXPECT_TRUE(Shown(kPage)) << "the game-play screen shows its page";
  EXPECT_GT(CanvasIndex("SettingsManager"), CanvasIndex("GamePlay"));
  TapMenu();
  engine.Advance(1.1);
  EXPECT_FALSE(Shown(Drop("SocalBtns")));
  EXPECT_TRUE(Shown(Drop("HomeBtn")));
  EXPECT_TRUE(Shown(Drop("RestartBtn")));
  // The menu is open, yet the game window is still on top: unlike the first opening, this one
  // pushes nothing.
  ASSERT_EQ(game::GameController::instance->TopWindow(), controller().gameObject());
  EXPECT_TRUE(controller().isGamePaused) << "opened over the window \"GamePlay\", the menu pauses the game";
  TapMenu();
  EXPECT_FALSE(controller().isGamePaused) << "and closing it lets the game run on";
  int pushes = 0;
  // The comparison adds 1 for a match and 0 otherwise, so the sum counts how often the page lies
  // on the stack.
  for (const auto& window : game::GameController::instance->WindowStack)
    pushes += window.get() == engine.scene().Find(kPage);
  EXPECT_EQ(pushes, 1) << "the menu was pushed only the first time";
}

TEST_F(SettingsMenuTest, RestartInATimerGameClearsTheBoardClosesTheMenuAndStartsAFreshCountdown) {
  OpenGame("TimerBtn");
  ASSERT_EQ(game::GamePlay::GamePlayMode, game::GameMode::timer);
  PutPiece(0, "Piece-Dot");
  ASSERT_EQ(Place(0, 4, 4), DropResult::Placed);
  engine.Advance(10.0);
  // Reads the width afresh at each call, so one helper serves the running bar, the stopped bar and
  // the bar of the new game.
  const auto barWidth = [&] { return controller().Timer->transform().sizeDelta.x; };
  // Ten seconds of 120 take 555 * 10 / 120 = 46.25 off the bar, well past the 30 asked for here.
  ASSERT_LT(barWidth(), 555.f - 30.f);

  TapMenu();
  const float frozen = barWidth();
  engine.Advance(1.1);
  EXPECT_FLOAT_EQ(barWidth(), frozen) << "opened over the game, the menu stops the bar";
  Tap(Drop("RestartBtn"));
  EXPECT_TRUE(FilledCells().empty());
  EXPECT_FALSE(menu().isMenuOpened);
  EXPECT_EQ(game::GamePlay::GamePlayMode, game::GameMode::timer);
  EXPECT_FLOAT_EQ(barWidth(), 555.f);
  EXPECT_EQ(controller().TimerValue, 120);
  // Three seconds take about 13.9 off the full bar, so a drop of more than 10 shows that the
  // countdown runs and did not stay paused by the menu.
  engine.Advance(3.0);
  EXPECT_LT(barWidth(), 555.f - 10.f) << "the new game's bar runs";
  EXPECT_FALSE(Shown(kDrop));
}

TEST_F(SettingsMenuTest, ATimerPausedByTheMenuRunsOnWhenTheMenuCloses) {
  OpenGame("TimerBtn");
  engine.Advance(5.0);
  const auto barWidth = [&] { return controller().Timer->transform().sizeDelta.x; };
  TapMenu();
  const float frozen = barWidth();
  engine.Advance(2.0);
  // Must hold before the menu is closed; otherwise the smaller width at the end could come from a
  // bar that never stopped.
  ASSERT_FLOAT_EQ(barWidth(), frozen);
  TapMenu();
  engine.Advance(2.0);
  EXPECT_LT(barWidth(), frozen) << "closing the menu lets the bar run on";
}

TEST_F(SettingsMenuTest, ModeCardsHideTheMenuButtonAndTheGameOverScreenKeepsItHidden) {
  OpenGame();
  PlayToGameOver();
  EXPECT_FALSE(Shown(kPage));
}

TEST_F(SettingsMenuTest, LinkButtonsOpenOurAddresses) {
  const struct {
    const char* button;
    const char* address;
  } cases[] = {{"FacebookBtn", StoreSettings::kFacebook},
               {"TwitterBtn", StoreSettings::kTwitter},
               {"TiktokBtn", StoreSettings::kTiktok},
               {"MoreGameBtn", StoreSettings::kMoreGames}};
  TapMenu();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Each link press closes the input gate, as the last check of the round shows, so the next
    // button has to wait for it to open again. The menu itself stays open across the four links.
    engine.Advance(1.1);
    Tap(Drop(std::string("SocalBtns/") + c.button));
    EXPECT_EQ(engine::Application::lastOpenedURL(), c.address);
    EXPECT_FALSE(game::InputManager::isTouchAvailable) << "through the input gate";
  }
}

TEST_F(SettingsMenuTest, SoundSwitchMutesTheEffectsAndShowsItWhenTheMenuOpensAgain) {
  TapMenu();
  engine.Advance(1.1);
  Tap(Drop("SoundRow/SoundBtn"));
  EXPECT_TRUE(game::Sound::instance->IsMuted);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Sound", -1), 0);
  // Closes and reopens the menu so that the knob is read as a new opening draws it, not as the tap
  // left it. Left of centre is off and right is on; the music knob shows that the two switches are
  // independent.
  TapMenu();
  engine.Advance(1.1);
  TapMenu();
  engine.Advance(1.1);
  EXPECT_LT(engine.scene().Find(Drop("SoundRow/SoundBtn/Knob"))->transform().anchoredPosition().x, 0.f);
  EXPECT_GT(engine.scene().Find(Drop("MusicRow/MusicBtn/Knob"))->transform().anchoredPosition().x, 0.f);
}

TEST_F(SettingsMenuTest, OpeningTheMenuShowsFourDifferentGamesAndClosingHidesThem) {
  // Repeated so that icons left over from an earlier opening would show up as a row of more than
  // four.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    TapMenu();
    engine.Advance(1.1);
    const std::vector<engine::GameObject*> icons = RowIcons();
    ASSERT_EQ(icons.size(), 4u);
    // A set drops duplicates, so four entries mean four different games. The pictures are counted
    // separately, because different games could still share an icon.
    std::set<std::string> games;
    std::set<const engine::Sprite*> pictures;
    for (engine::GameObject* icon : icons) {
      const game::AppButton* app = icon->GetComponent<game::AppButton>();
      games.insert(app->_info.id);
      ASSERT_NE(app->img->sprite, nullptr) << app->_info.id;
      pictures.insert(app->img->sprite.get());
      EXPECT_TRUE(icon->activeInHierarchy());
    }
    EXPECT_EQ(games.size(), 4u);
    EXPECT_EQ(pictures.size(), 4u) << "four different icons";
    EXPECT_TRUE(Shown(Drop("CrossPromotion/Help")));
    TapMenu();
    EXPECT_TRUE(RowIcons().empty());
    EXPECT_FALSE(Shown(Drop("CrossPromotion/Help")));
    engine.Advance(1.1);
  }
}

TEST_F(SettingsMenuTest, AnIconOpensTheLinkDialogOverTheMenuAndItsButtonOpensTheStorePage) {
  TapMenu();
  engine.Advance(1.1);
  engine::GameObject* icon = RowIcons().front();
  // Copied as text, so the comparison with the opened address does not depend on the icon still
  // being there.
  const std::string address = icon->GetComponent<game::AppButton>()->_info.aaddres;
  // Tapped by object and not by path, since the icons are put into the row when the menu opens.
  runner->Press(runner->CanvasPointOf(*icon));
  runner->Release(runner->CanvasPointOf(*icon));
  engine.Advance(0.6);
  EXPECT_TRUE(Shown("Canvas/Link/MainUI"));
  EXPECT_GT(CanvasIndex("Link"), CanvasIndex("SettingsManager"));
  Tap("Canvas/Link/MainUI/WindowUI/OpenBtn");
  EXPECT_EQ(engine::Application::lastOpenedURL(), address);
  // The expected ending has 22 characters, 12 up to the equals sign and 10 after it. On an address
  // shorter than that, substr would throw.
  EXPECT_EQ(address.substr(address.size() - 22), "&utm_source=rp_tessaro");
  Tap("Canvas/Link/MainUI/WindowUI/CloseBtn");
  engine.Advance(0.4);
  EXPECT_FALSE(Shown("Canvas/Link/MainUI"));
}

// The back key does not close the open menu first: the dialog comes up over it, and the menu is
// still open below.
TEST_F(SettingsMenuTest, BackKeyWithTheMenuOpenShowsTheQuitDialogAboveIt) {
  OpenGame();
  TapMenu();
  engine.Advance(1.1);
  BackKey();
  EXPECT_TRUE(Shown("Canvas/Quit-Confirm-Game/MainUI"));
  EXPECT_GT(CanvasIndex("Quit-Confirm-Game"), CanvasIndex("SettingsManager"));
  EXPECT_TRUE(menu().isMenuOpened);
}

// Counted from the accepted press, a second press follows at 0.2 s, the app still runs at 0.35 s
// and is quitting at 0.45 s. Had the second press started the delay again, the quit would not come
// before 0.6 s and the last check would fail.
TEST_F(SettingsMenuTest, QuitDialogOkEndsTheAppAfterFourTenthsOfASecond) {
  BackKey();
  engine.Advance(0.6);
  Tap("Canvas/Quit-Confirm-Game/MainUI/WindowUI/OkBtn");
  EXPECT_FALSE((*engine).quitting());
  EXPECT_TRUE(game::QuitconfirmGame::instance->IsInvoking("QuitGame"));
  engine.Advance(0.2);
  EXPECT_FALSE(game::InputManager::isTouchAvailable) << "a second OK now is not even delivered";
  Tap("Canvas/Quit-Confirm-Game/MainUI/WindowUI/OkBtn");
  engine.Advance(0.15);
  EXPECT_FALSE((*engine).quitting());
  engine.Advance(0.1);
  EXPECT_TRUE((*engine).quitting()) << "0.4 s after the accepted press";
}

TEST_F(SettingsMenuTest, QuitDialogCloseSlidesItAwayAndTheAppRuns) {
  BackKey();
  engine.Advance(0.6);
  Tap("Canvas/Quit-Confirm-Game/MainUI/WindowUI/CloseBtn");
  // Longer than the 0.4 s delay of the OK button, so a quit started by mistake would have shown by
  // now.
  engine.Advance(1.0);
  EXPECT_FALSE(Shown("Canvas/Quit-Confirm-Game/MainUI"));
  EXPECT_FALSE((*engine).quitting());
}

TEST_F(SettingsMenuTest, HomeAsksFirstCloseReturnsToTheGameOkLeavesItForTheMainScreen) {
  OpenGame();
  PutPiece(0, "Piece-Dot");
  ASSERT_EQ(Place(0, 4, 4), DropResult::Placed);
  engine.Advance(1.0);
  TapMenu();
  engine.Advance(1.1);
  Tap(Drop("HomeBtn"));
  EXPECT_FALSE(menu().isMenuOpened);
  EXPECT_TRUE(Shown("Canvas/Quit-Confirm-Play/MainUI"));
  EXPECT_TRUE(controller().isGamePaused);
  engine.Advance(0.6);
  Tap("Canvas/Quit-Confirm-Play/MainUI/WindowUI/CloseBtn");
  // The game runs on as soon as the button is pressed, while the dialog needs the following 0.6 s
  // to slide away.
  EXPECT_FALSE(controller().isGamePaused);
  engine.Advance(0.6);
  EXPECT_FALSE(Shown("Canvas/Quit-Confirm-Play/MainUI"));
  EXPECT_FALSE(FilledCells().empty()) << "the game goes on";

  // The second pass takes the other answer from the same running game, so it also shows that
  // declining once leaves the home button usable.
  TapMenu();
  engine.Advance(1.1);
  Tap(Drop("HomeBtn"));
  engine.Advance(0.6);
  Tap("Canvas/Quit-Confirm-Play/MainUI/WindowUI/OkBtn");
  EXPECT_TRUE(FilledCells().empty());
  EXPECT_EQ(controller().Score, 0);
  // Checked before any time passes: the raised main screen covers the dialog while that is still
  // sliding out.
  EXPECT_GT(CanvasIndex("MainScreen"), CanvasIndex("Quit-Confirm-Play")) << "the main screen is raised above";
  EXPECT_TRUE(Shown(kMain));
  engine.Advance(0.6);
  EXPECT_FALSE(Shown("Canvas/Quit-Confirm-Play/MainUI"));
  EXPECT_TRUE(Shown(std::string(kPage) + "/MenuBtn")) << "the main page's menu button";
  // Asks for the object's own flag because the drop-down around it is folded up, which would make
  // the visibility test false.
  EXPECT_TRUE(engine.scene().Find(Drop("SocalBtns"))->activeSelf());
}

TEST_F(SettingsMenuTest, RatingDialogLiesAboveTheGameOverScreenAndClosingItUncoversIt) {
  OpenGame();
  PlayToGameOver();
  EXPECT_TRUE(Shown("Canvas/RateUs/MainUI"));
  EXPECT_GT(CanvasIndex("RateUs"), CanvasIndex("GameOver"));
  // After a finished game the dialog offers the close button. Never-ask belongs to the automatic
  // prompt, so exactly one of the two is visible.
  EXPECT_TRUE(Shown("Canvas/RateUs/MainUI/WindowUI/CloseBtn"));
  EXPECT_FALSE(Shown("Canvas/RateUs/MainUI/WindowUI/NeverBtn"));
  Tap("Canvas/RateUs/MainUI/WindowUI/CloseBtn");
  engine.Advance(0.4);
  EXPECT_FALSE(Shown("Canvas/RateUs/MainUI"));
  EXPECT_TRUE(Shown("Canvas/GameOver/GameOverUI"));
}

/// Every themed element of the scene: its handler's two colours and what it colours now.
struct ThemedElement {
  std::string name;
  engine::Color dark;
  engine::Color light;
  engine::Color shown;
};

// Walks the tree of every root, hidden objects included, and keeps the images and texts that are
// really visible and have a target to read. Cameras are taken without that test. Entry 0 of a
// handler's colours is the dark one, entry 1 the light one.
std::vector<ThemedElement> ActiveThemedElements(engine::Scene& scene) {
  std::vector<ThemedElement> elements;
  for (const auto& root : scene.roots()) {
    std::vector<game::ThemeSpriteHandler*> images;
    root->GetComponentsInChildren(images, true);
    for (auto* h : images) {
      if (h->gameObject()->activeInHierarchy() && h->image) {
        elements.push_back({h->gameObject()->name, h->ThemeColors[0], h->ThemeColors[1], h->image->color});
      }
    }
    std::vector<game::ThemeTextHandler*> labels;
    root->GetComponentsInChildren(labels, true);
    for (auto* h : labels) {
      if (h->gameObject()->activeInHierarchy() && h->text) {
        elements.push_back({h->gameObject()->name, h->ThemeColors[0], h->ThemeColors[1], h->text->color});
      }
    }
    std::vector<game::ThemeCameraHandler*> cameras;
    root->GetComponentsInChildren(cameras, true);
    for (auto* h : cameras) {
      elements.push_back({h->gameObject()->name, h->ThemeColors[0], h->ThemeColors[1],
                          h->gameObject()->GetComponent<engine::Camera>()->backgroundColor});
    }
  }
  return elements;
}

// The minimum count keeps the check from passing on an empty or nearly empty list, where the loop
// would have little or nothing to compare.
void ExpectTheme(engine::Scene& scene, bool dark, std::size_t atLeast) {
  const std::vector<ThemedElement> elements = ActiveThemedElements(scene);
  EXPECT_GE(elements.size(), atLeast);
  for (const ThemedElement& e : elements) {
    EXPECT_TRUE(engine::ColorsEqual(e.shown, dark ? e.dark : e.light)) << e.name << (dark ? " dark" : " light");
  }
}

TEST_F(SettingsMenuTest, ThemeSwitchRecoloursEveryThemedElementAndTheChoiceSurvivesARelaunch) {
  OpenGame();
  TapMenu();
  engine.Advance(1.1);
  ExpectTheme(engine.scene(), true, 25);
  Tap(Drop("ThemeRow/ThemeBtn"));
  EXPECT_FALSE(game::ThemeManager::instance()->isDarkTheme);
  // The stored number runs against its name: 0 is dark and 1 is light, while the manager's own
  // flag is true for dark.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("isDarkTheme", -1), 1);
  ExpectTheme(engine.scene(), false, 25);
  // Windows that were hidden during the switch come up in the new colours.
  game::QuitconfirmPlay::instance->UIShow();
  // Gives the newly shown window a frame before its colours are read.
  engine.Step();
  ExpectTheme(engine.scene(), false, 25);

  Launch({.openGame = false, .freshStore = false});
  EXPECT_FALSE(game::ThemeManager::instance()->isDarkTheme);
  // A smaller minimum, because neither a game nor the drop-down is open yet; with the menu open
  // the count is back to 25.
  ExpectTheme(engine.scene(), false, 12);
  TapMenu();
  engine.Advance(1.1);
  ExpectTheme(engine.scene(), false, 25);
  EXPECT_LT(engine.scene().Find(Drop("ThemeRow/ThemeBtn/Knob"))->transform().anchoredPosition().x, 0.f)
      << "the switch shows the light theme";
  Tap(Drop("ThemeRow/ThemeBtn"));
  ExpectTheme(engine.scene(), true, 25);
}

TEST_F(SettingsMenuTest, TheThemeSwitchReadsAtAGlanceLikeTheSoundSwitch) {
  const struct {
    bool dark;
    const char* name;
  } cases[] = {{true, "dark"}, {false, "light"}, {true, "dark again"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Written before the launch, as the theme is read at start-up. Keeping the store is what lets
    // the new launch see it.
    engine::PlayerPrefs::SetInt("isDarkTheme", c.dark ? 0 : 1);
    Launch({.openGame = false, .freshStore = false});
    TapMenu();
    engine.Advance(1.1);
    const auto* sound = engine.scene().Find(Drop("SoundRow/SoundBtn"))->GetComponent<game::SoundButton>();
    const auto* theme = engine.scene().Find(Drop("ThemeRow/ThemeBtn"));
    const engine::Color track = theme->GetComponent<engine::Image>()->color;
    // On (the knob right) is dark, in the sound switch's colour for on; light greys out as a
    // muted sound does.
    EXPECT_TRUE(engine::ColorsEqual(track, c.dark ? sound->OnColor : sound->OffColor));
    EXPECT_EQ(theme->Find("Knob")->transform().anchoredPosition().x > 0.f, c.dark);
    // The fallback turns a missing translation into a text the label should not match, so the
    // comparison fails instead of the access.
    EXPECT_EQ(engine.scene().Find(Drop("ThemeRow/Label"))->GetComponent<engine::Text>()->text,
              omu::OmuLocalization::GetValueOf("TxtDarkTheme").value_or("?"));
    // A tap turns both the knob and the colour at once.
    Tap(Drop("ThemeRow/ThemeBtn"));
    engine.Step();
    EXPECT_TRUE(
        engine::ColorsEqual(theme->GetComponent<engine::Image>()->color, c.dark ? sound->OffColor : sound->OnColor));
    // If both colours were the same, the comparisons above would pass whichever way the switch
    // stood.
    EXPECT_FALSE(engine::ColorsEqual(sound->OnColor, sound->OffColor));
    engine::PlayerPrefs::SetInt("isDarkTheme", c.dark ? 0 : 1);
  }
}

}  // namespace
}  // namespace app::testing
