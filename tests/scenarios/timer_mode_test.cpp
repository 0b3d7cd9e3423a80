/*
 * Plays the timer mode in simulated time and checks the bar, the seconds left and the game-over
 * screen that follows the time-out. The tests move the clock with `Step` and `Advance`, so a width
 * can be computed from the elapsed time. The last test forces the time-out with `RestartTimer(0)`
 * and varies what the player's hand does around it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "game/common/localized_text.h"
#include "session_harness.h"

namespace app::testing {
namespace {

const engine::Color kGreen = engine::Color::FromBytes(60, 156, 15);
const engine::Color kRed = engine::Color::FromBytes(218, 46, 46);

class TimerScenario : public SessionHarness {
 protected:
  [[nodiscard]] float Width() const { return controller().Timer->transform().sizeDelta.x; }
  [[nodiscard]] engine::Color BarColour() const { return controller().BarImage->color; }
};

TEST_F(TimerScenario, TheBarStartsFullAndGreenAndTurnsRedAt150) {
  Launch("timer");
  engine().Step();
  EXPECT_TRUE(controller().Timer->parent()->activeInHierarchy());
  EXPECT_NEAR(Width(), 555.f, 1.f);
  EXPECT_TRUE(engine::ColorsEqual(BarColour(), kGreen));
  float previous = Width();
  // Goes frame by frame so that the first width at or below 150 is the one examined. The inner
  // check is needed because a step may cross the limit.
  while (Width() > 150.f) {
    previous = Width();
    engine().Step();
    if (Width() > 150.f) {
      ASSERT_TRUE(engine::ColorsEqual(BarColour(), kGreen)) << Width();
    }
  }
  EXPECT_GT(previous, 150.f);
  EXPECT_TRUE(engine::ColorsEqual(BarColour(), kRed)) << "red from the first width of 150 or less: " << Width();
}

TEST_F(TimerScenario, PlacingAndClearingAddNoTime) {
  LaunchAndSettle("timer");
  // Row 0 has five cells, columns 4 to 8. Three are filled directly, so the two dots are the only
  // moves and the second completes the row.
  for (int c = 5; c <= 7; ++c) Fill(0, c);
  PlaceDot(0, 4);
  PlaceDot(0, 8);  // the row clears
  engine().Advance(1.0);
  ASSERT_TRUE(FilledCells().empty());
  // The countdown started with the game, in the first frame (once the main screen had
  // started under it), and follows its curve.
  const double expected = 555.0 * std::exp2(-10.0 * (engine::Time::preciseTime - 1.0 / 60.0) / 120.0);
  // The width halves every 12 s: 277.5 after 12 s, and 150 at about 22.6 s. Early on it falls by
  // some 30 units a second, so 0.05 allows only about 2 ms of added time.
  EXPECT_NEAR(Width(), expected, 0.05);
}

TEST_F(TimerScenario, TheQuitToHomeDialogFreezesTheBarAndClosingItRunsOn) {
  LaunchAndSettle("timer");
  engine().Advance(4.0);
  // What the quit-to-home dialog does as it shows, and as it hides again.
  controller().TogglePauseGame(true);
  const float frozen = Width();
  const int seconds = controller().TimerValue;
  engine().Advance(30.0);
  EXPECT_FLOAT_EQ(Width(), frozen);
  EXPECT_EQ(controller().TimerValue, seconds);
  controller().TogglePauseGame(false);
  engine().Step();
  EXPECT_LT(Width(), frozen);
  // About 5 s in, the bar loses roughly 0.4 units a frame, so one step stays within 1. Had the 30
  // paused seconds counted, it would have dropped from about 416 to about 73.
  EXPECT_GT(Width(), frozen - 1.f) << "from the same width";
}

TEST_F(TimerScenario, TheEmptyBarEndsTheGameOnTimeAndNoCountdownRunsAfterwards) {
  LaunchAndSettle("timer");
  engine().Advance(118.5);  // 119.5 s
  EXPECT_TRUE(controller().IsGameInPlay());
  EXPECT_FALSE(GameOverShown());
  engine().Advance(4.0);  // past 120 s and the presentation
  EXPECT_FLOAT_EQ(Width(), 555.f) << "the game-over screen set the full time for the next game";
  ASSERT_TRUE(GameOverShown());
  EXPECT_EQ(game::GameOver::instance->txtGameOverReason->text, game::LocalizedText("TipsTimeOut"));
  EXPECT_FALSE(controller().IsGameInPlay());
  // The screen stays up; nothing runs out behind it.
  engine().Advance(130.0);
  // 130 s is longer than a whole countdown, so one still running would have shown itself here.
  EXPECT_FLOAT_EQ(Width(), 555.f);
  EXPECT_EQ(controller().TimerValue, 120);
}

TEST_F(TimerScenario, TheTimeOutShowsTheFinalScoreOnTheScreenAndItsBestLine) {
  enum class Hand { DropJustBefore, DropAsTheScreenOpens, DropOnTheScreen, PickUpDuringTheReason };
  struct Case {
    const char* name;
    Hand hand;
    bool counts;  // the last dot and the row it completes score
  };
  const Case cases[] = {
      {"a drop just before the end, its row cleared after it", Hand::DropJustBefore, true},
      {"a piece held through the end, dropped as the screen opens", Hand::DropAsTheScreenOpens, false},
      {"a piece held through the end, dropped on the open screen", Hand::DropOnTheScreen, false},
      {"a piece picked up while the reason shows", Hand::PickUpDuringTheReason, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The best score is stored across launches: the 120 of the first case would otherwise remain
    // the best in the cases that end with 10.
    engine::PlayerPrefs::DeleteAll();
    LaunchAndSettle("timer");
    // Leaves row 0 one cell short, at column 8, with a dot ready in slot 0 to complete it.
    for (int column = 5; column <= 7; ++column) Fill(0, column);
    PlaceDot(0, 4);
    PutPiece(0, "Piece-Dot");
    PieceDragger drag(runner());
    std::string error;
    // A countdown of no time left completes in the next frame: the time runs out.
    const auto runOut = [&] { controller().RestartTimer(0); };
    switch (c.hand) {
      case Hand::DropJustBefore:
        ASSERT_TRUE(drag.PickUp(0, error)) << error;
        ASSERT_TRUE(drag.HoverOver(0, 8, error)) << error;
        // Let go before the time runs out, so the drop counts even though its row clears
        // afterwards.
        drag.LetGo();
        runOut();
        break;
      case Hand::DropAsTheScreenOpens:
      case Hand::DropOnTheScreen:
        ASSERT_TRUE(drag.PickUp(0, error)) << error;
        ASSERT_TRUE(drag.HoverOver(0, 8, error)) << error;
        runOut();
        // The reason shows for 2.4 s; a row of five clears in 0.125 s.
        engine().Advance(c.hand == Hand::DropAsTheScreenOpens ? 2.35 : 3.0);
        // The result is ignored on purpose, since the game is over and the piece may no longer
        // follow the pointer.
        drag.HoverOver(0, 8, error);
        drag.LetGo();
        break;
      case Hand::PickUpDuringTheReason:
        runOut();
        engine().Advance(1.0);
        if (drag.PickUp(0, error)) {
          ADD_FAILURE() << "a piece was picked up after the end";
          drag.HoverOver(0, 8, error);
          drag.LetGo();
        }
        break;
    }
    engine().Advance(4.0);
    ASSERT_TRUE(GameOverShown());
    // The first dot gives 10. A drop that counts adds 10 for its cell and 100 for the row, 120 in
    // all.
    const int final = c.counts ? 10 + 10 + 100 : 10;
    const game::GameOver& over = *game::GameOver::instance;
    EXPECT_EQ(over.txtGameOverReason->text, game::LocalizedText("TipsTimeOut"));
    EXPECT_EQ(controller().Score, final);
    EXPECT_EQ(over.txtScore->text, std::to_string(final));
    EXPECT_EQ(controller().txtScore->text, std::to_string(final)) << "the game-play screen's score";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("bestscore_timer", -1), final) << "the stored best";
    EXPECT_EQ(over.txtBestScore->text, game::LocalizedFormat("TxtBestNum", final));
    // Empty either way: the row was cleared, or the late drop was refused and columns 4 to 7 are
    // still filled.
    EXPECT_EQ(Data(0, 8).isFilled, false);
    EXPECT_EQ(FilledCells().size(), c.counts ? 0u : 4u);
  }
}

}  // namespace
}  // namespace app::testing
