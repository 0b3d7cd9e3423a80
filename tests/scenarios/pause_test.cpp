// Pause (p, the gamepad's Back) and a new game by Ctrl+N, as a desktop player expects them.

#include <gtest/gtest.h>

#include <string>

#include "app/script.h"
#include "engine/ui/text.h"
#include "session_harness.h"
#include "ui/focus_ring.h"
#include "ui/keyboard_play.h"
#include "ui/pause_overlay.h"
#include "ui/quitconfirm_game.h"
#include "ui/quitconfirm_restart.h"

namespace app::testing {
namespace {

class PauseTest : public SessionHarness {
 protected:
  void Run(const std::string& line) {
    ScriptGrammar grammar;
    std::string error;
    const std::optional<Script> script = Script::Parse(line, grammar, error);
    ASSERT_TRUE(script) << error;
    ASSERT_TRUE(runner().Run(*script, error)) << error;
  }
  [[nodiscard]] static game::PauseOverlay& pause() { return *game::PauseOverlay::instance; }
  [[nodiscard]] std::string Clock() const {
    return engine()
        .scene()
        .Find("Canvas/GamePlay/GamePlay-Content/TimerBar/TimeLeft")
        ->GetComponent<engine::Text>()
        ->text;
  }
  [[nodiscard]] float BarWidth() const { return controller().Timer->transform().sizeDelta.x; }
  [[nodiscard]] static bool Shown(const engine::GameObject* ui) { return ui && ui->activeInHierarchy(); }
};

// In the timer mode the sheet hides the board and the clock and the bar stand; whatever
// ends the pause does nothing else.
TEST_F(PauseTest, PInTheTimerModeHidesTheBoardAndStopsTheClockUntilAnyKey) {
  LaunchAndSettle("timer");
  engine().Advance(5.0);
  Run("key p");
  ASSERT_TRUE(pause().shown());
  EXPECT_TRUE(controller().isGamePaused);
  EXPECT_FLOAT_EQ(pause().sheet->color.a, 1.f) << "the board must not show through";
  const engine::GameObject* canvas = engine().scene().Find("Canvas");
  EXPECT_EQ(canvas->GetChild(canvas->childCount() - 1), pause().gameObject()) << "the sheet lies over every screen";
  const std::string clock = Clock();
  const float bar = BarWidth();
  engine().Advance(20.0);
  EXPECT_EQ(Clock(), clock);
  EXPECT_FLOAT_EQ(BarWidth(), bar);

  // Escape ends the pause and asks nothing; Return ends it and presses nothing.
  for (const char* key : {"Escape", "Return"}) {
    SCOPED_TRACE(key);
    if (!pause().shown()) Run("key p");
    ASSERT_TRUE(pause().shown());
    Run(std::string("key ") + key);
    engine().Advance(0.6);
    EXPECT_FALSE(pause().shown());
    EXPECT_FALSE(controller().isGamePaused);
    EXPECT_FALSE(Shown(game::QuitconfirmGame::instance->MainUI.get()));
    EXPECT_FALSE(game::KeyboardPlay::instance->HoldsPiece());
    EXPECT_EQ(game::FocusRing::instance->focused(), nullptr);
  }
  engine().Advance(3.0);
  EXPECT_NE(Clock(), clock) << "the clock runs again";
}

// The gamepad's Back pauses too, a click goes on, and in the other modes the board shows
// dimmed under the sheet.
TEST_F(PauseTest, TheGamepadsBackPausesAndAClickGoesOn) {
  LaunchAndSettle("hex");
  Run("pad back");
  ASSERT_TRUE(pause().shown());
  EXPECT_LT(pause().sheet->color.a, 1.f);
  const int moves = controller().TotalMoves;
  Tap(*PieceIn(0));
  engine().Advance(0.6);
  EXPECT_FALSE(pause().shown());
  EXPECT_FALSE(controller().isGamePaused);
  EXPECT_EQ(controller().SelectedObject.get(), nullptr) << "the click only ended the pause";
  EXPECT_EQ(controller().TotalMoves, moves);
}

// Ctrl+N restarts the mode the way the settings menu's restart does; a game with moves asks
// first, and "Close" keeps it.
TEST_F(PauseTest, CtrlNStartsANewGameOfTheSameModeAskingFirstWhenMovesWereMade) {
  LaunchAndSettle("bomb");
  PlaceDot(4, 4);
  engine().Advance(0.6);
  ASSERT_EQ(controller().TotalMoves, 1);
  Run("key Ctrl+N");
  engine().Advance(0.6);
  const game::QuitconfirmRestart* ask = game::QuitconfirmRestart::instance;
  ASSERT_TRUE(Shown(ask->MainUI.get()));
  EXPECT_TRUE(controller().isGamePaused);
  EXPECT_EQ(game::FocusRing::instance->focused()->name, "OkBtn");
  Tap(*ask->MainUI->Find("WindowUI/CloseBtn"));
  engine().Advance(1.0);
  EXPECT_FALSE(Shown(ask->MainUI.get()));
  EXPECT_FALSE(controller().isGamePaused);
  EXPECT_EQ(controller().TotalMoves, 1);
  EXPECT_EQ(FilledCells(), (Cells{{4, 4}}));

  Run("key Ctrl+N");
  engine().Advance(0.6);
  Run("key Return");  // OK, focused
  engine().Advance(1.5);
  EXPECT_FALSE(Shown(ask->MainUI.get()));
  EXPECT_TRUE(GameScreenShown());
  EXPECT_EQ(game::GamePlay::GamePlayMode, game::GameMode::bomb);
  EXPECT_EQ(controller().TotalMoves, 0);
  EXPECT_TRUE(FilledCells().empty());
  EXPECT_TRUE(controller().IsGameInPlay());
  EXPECT_FALSE(controller().isGamePaused);

  // Nothing to lose yet: a new game at once.
  Run("key Ctrl+N");
  engine().Advance(0.6);
  EXPECT_FALSE(Shown(ask->MainUI.get()));
  EXPECT_TRUE(controller().IsGameInPlay());
}

}  // namespace
}  // namespace app::testing
