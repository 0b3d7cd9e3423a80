// Feedback that changes nothing of the game: line popups, "New best!", and the timer's
// manners on the desktop.

#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/render_module.h"
#include "engine/ui/text.h"
#include "game_harness.h"
#include "session_harness.h"
#include "ui/game_controller.h"
#include "ui/play_feedback.h"
#include "ui/sound.h"
#include "ui/timer_clock.h"

namespace app::testing {
namespace {

// The popup tests and, through NewBestTest, the best-score tests share this fixture. ClearTwoRows
// leaves the text of the first popup in popupSeen, so a test that plays the move twice must clear
// it in between.
class PopupTest : public GameHarness {
 protected:
  [[nodiscard]] game::PlayFeedback& feedback() const {
    return *engine.scene().Find("Canvas/GamePlay/GamePlay-Content/FeedbackLayer")->GetComponent<game::PlayFeedback>();
  }
  // Goes by each popup's own active flag, so a popup switched on under a hidden parent would still
  // count.
  [[nodiscard]] std::vector<engine::GameObject*> ShownPopups() const {
    std::vector<engine::GameObject*> shown;
    for (const auto& popup : feedback().popups) {
      if (popup->activeSelf()) shown.push_back(popup.get());
    }
    return shown;
  }
  // The part is a direct child of the popup, "Points" or "Word", whose "Text" child holds the
  // string. A missing part is not reported as a failed expectation: the null result would be
  // dereferenced.
  [[nodiscard]] static std::string TextOf(engine::GameObject* popup, const char* part) {
    return popup->Find(std::string(part) + "/Text")->GetComponent<engine::Text>()->text;
  }

  // Two rows full but for the pair that closes both; the frames at which the filled cells
  // go, one entry per frame, and the final score.
  std::pair<std::vector<int>, int> ClearTwoRows() {
    // Column 4 stays open in both rows, so the gaps are (3, 4) and (4, 4), and no line is complete
    // before the piece lands.
    for (int row : {3, 4}) {
      for (const auto& a : BoardLayout::Cells()) {
        if (a.row == row && a.column != 4) Fill(a.row, a.column);
      }
    }
    PutPiece(0, "Piece-Pair-DownRight");
    std::string error;
    PieceDragger drag(*runner);
    EXPECT_TRUE(drag.PickUp(0, error)) << error;
    EXPECT_TRUE(drag.HoverOver(3, 4, error)) << error;
    drag.LetGo();
    std::vector<int> filledByFrame;
    // The frame count is fixed so that two runs give vectors of equal length that can be compared
    // entry by entry. Entry 0 is read before this loop's first Step.
    for (int f = 0; f < 120; ++f) {
      filledByFrame.push_back(static_cast<int>(FilledCells().size()));
      const std::vector<engine::GameObject*> shown = ShownPopups();
      // Keeps the first popup seen and ignores later frames, since a popup is gone again by the
      // time the loop's caller could look for it.
      if (!shown.empty() && popupSeen.empty()) popupSeen = TextOf(shown[0], "Points") + " " + TextOf(shown[0], "Word");
      engine.Step();
    }
    return {filledByFrame, controller().Score};
  }
  std::string popupSeen;
};

TEST_F(PopupTest, TwoLinesShowTheirPointsAndDoubleWithoutChangingScoreOrClearingTimes) {
  const auto [withFeedback, score] = ClearTwoRows();
  EXPECT_EQ(popupSeen, "+300 Double!");
  EXPECT_EQ(score, 20 + 300);
  engine.Advance(2.0);
  EXPECT_TRUE(ShownPopups().empty()) << "the popup fades away";

  // The same move with nobody listening to the lines: the same cells go in the same frames.
  Launch(HarnessOptions{});
  // This has to come after Launch, because the listeners to remove are those of the newly launched
  // game. An empty popupSeen afterwards shows that the popup hangs on this event alone, while the
  // clearing and the score do not.
  controller().OnLinesFound.RemoveAllListeners();
  popupSeen.clear();
  const auto [without, scoreWithout] = ClearTwoRows();
  EXPECT_EQ(popupSeen, "");
  EXPECT_EQ(without, withFeedback);
  EXPECT_EQ(scoreWithout, score);
}

TEST(ComboWordTest, EachCountHasItsWord) {
  const std::vector<std::pair<int, const char*>> cases = {
      {1, nullptr}, {2, "TxtComboDouble"}, {3, "TxtComboTriple"}, {4, "TxtComboAmazing"}, {6, "TxtComboAmazing"}};
  for (const auto& [lines, key] : cases) {
    SCOPED_TRACE(lines);
    const char* word = game::ComboWordKey(lines);
    // Compares whether both are null first, so that a missing or unexpected word fails here and
    // the text is compared just when both exist.
    EXPECT_EQ(word == nullptr, key == nullptr);
    if (word && key) {
      EXPECT_STREQ(word, key);
    }
  }
}

class NewBestTest : public PopupTest {};

TEST_F(NewBestTest, BeatingTheBestCelebratesOnceAGameWithItsSound) {
  // 15 lies between one dot's score (10) and two dots' (20), so the second placement is the one
  // that passes it. The value is stored before a launch that keeps the store, so the new game
  // starts with it.
  engine::PlayerPrefs::SetInt("bestscore_hex", 15);
  Launch(HarnessOptions{.freshStore = false});
  game::Sound* sound = game::Sound::instance;
  // The count is taken as a baseline, so sounds played before the first placement do not matter.
  const int sounds = sound->audioSource->playCount();
  const engine::GameObject* label = engine.scene().Find("Canvas/GamePlay/GamePlay-Content/FeedbackLayer/NewBest");
  PutPiece(0, "Piece-Dot");
  ASSERT_EQ(Place(0, 4, 4), DropResult::Placed);
  engine.Advance(0.5);
  EXPECT_EQ(feedback().newBestShown(), 0) << "10 does not beat 15";
  PutPiece(0, "Piece-Dot");
  ASSERT_EQ(Place(0, 6, 4), DropResult::Placed);
  engine.Advance(0.5);
  EXPECT_EQ(feedback().newBestShown(), 1);
  EXPECT_TRUE(label->activeSelf());
  EXPECT_EQ(label->Find("Label/Text")->GetComponent<engine::Text>()->text, "New best!");
  // Two placements' knocks and the flourish.
  EXPECT_EQ(sound->audioSource->playCount() - sounds, 3);
  // The third dot brings the score to 30, again above 15, yet the counter must stay at 1. The
  // longer wait also lets the label go.
  PutPiece(0, "Piece-Dot");
  ASSERT_EQ(Place(0, 2, 4), DropResult::Placed);
  engine.Advance(2.0);
  EXPECT_EQ(feedback().newBestShown(), 1) << "once a game";
  EXPECT_FALSE(label->activeSelf());
}

// No best is stored here, and a score above nothing must not be celebrated.
TEST_F(NewBestTest, AFirstGameHasNoBestToBeat) {
  ASSERT_EQ(Place(0, 0, 4), DropResult::Placed);
  engine.Advance(0.5);
  EXPECT_EQ(feedback().newBestShown(), 0);
}

// Minutes are not padded and seconds are: 67 gives 1 minute and 7 seconds, "1:07". Negative values
// read as "0:00".
TEST(TimerClockTest, SecondsReadAsMinutesAndSeconds) {
  const std::vector<std::pair<int, std::string>> cases = {{120, "2:00"}, {119, "1:59"}, {67, "1:07"},
                                                          {60, "1:00"},  {9, "0:09"},   {0, "0:00"},
                                                          {-3, "0:00"},  {10, "0:10"},  {70, "1:10"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(game::TimerClock::MinutesSeconds(seconds), text) << seconds;
}

class TimerFocusTest : public SessionHarness {
 protected:
  // Steps one frame after queueing the event, so its effect can be checked on return. Each call
  // therefore costs a frame of virtual time. The cast needs the session to run on the virtual
  // backend.
  void Inject(engine::PlatformEvent::Kind kind) {
    engine::PlatformEvent e;
    e.kind = kind;
    static_cast<engine::VirtualBackend&>(engine().backend()).Inject(e);
    engine().Step();
  }
  // Seconds of virtual time from now until the game has ended.
  double SecondsToTheEnd() {
    // The 300 second limit lies well above the game's 120, so a clock that never runs out gives a
    // failed comparison instead of an endless loop.
    const double start = engine::Time::preciseTime;
    while (controller().IsGameInPlay() && engine::Time::preciseTime - start < 300.0) engine().Step();
    return engine::Time::preciseTime - start;
  }
  [[nodiscard]] std::string Clock() const {
    return engine()
        .scene()
        .Find("Canvas/GamePlay/GamePlay-Content/TimerBar/TimeLeft")
        ->GetComponent<engine::Text>()
        ->text;
  }
};

TEST_F(TimerFocusTest, AGameThatLosesFocusFor30SecondsEnds30SecondsLater) {
  LaunchAndSettle("timer");
  engine().Advance(10.0);
  // The undisturbed game is the yardstick: its remaining time from 10 seconds in is compared with
  // that of a second game interrupted at the same point.
  const double kept = SecondsToTheEnd();
  EXPECT_EQ(Clock(), "0:00");

  LaunchAndSettle("timer");
  engine().Advance(10.0);
  Inject(engine::PlatformEvent::Kind::FocusLost);
  EXPECT_FALSE(engine::PlayerPrefs::GetString("TessaroGameData", "").empty())
      << "the focus save still happens; top window "
      << (game::GameController::instance->TopWindow() ? game::GameController::instance->TopWindow()->name : "none");
  const std::string before = Clock();
  engine().Advance(30.0);
  EXPECT_EQ(Clock(), before) << "the clock stands while the window is away";
  EXPECT_TRUE(controller().IsGameInPlay());
  Inject(engine::PlatformEvent::Kind::FocusGained);
  // Adds up all the time since the interruption: 30 seconds away, one frame for each of the two
  // Inject calls, and what was left to play afterwards.
  const double away = 30.0 + 2.0 / 60.0 + SecondsToTheEnd();
  // Pausing and resuming the bar costs a few frames of its ease; measured 30.23 s.
  EXPECT_NEAR(away - kept, 30.0, 0.5);
}

// The bar eases (fast at first), the clock does not: it reads the seconds until the game
// ends, one a second, and stands while the game is paused.
TEST_F(TimerFocusTest, TheClockReadsTheRealSecondsLeft) {
  LaunchAndSettle("timer");
  // Settling after the launch has already used some of the 120 seconds. The readings below count
  // from the start of the game, so the first advance is shortened by this much.
  const double played = 120.0 - controller().SecondsUntilTimeOut();
  ASSERT_GT(played, 0.0);
  ASSERT_LT(played, 2.0);
  // The clock rounds up: after 20.5 seconds 99.5 remain, shown as 100, or "1:40". Reading at half
  // seconds keeps clear of the moment the text changes.
  const std::vector<std::pair<double, std::string>> readings = {{20.5, "1:40"}, {45.5, "1:15"}, {100.5, "0:20"}};
  double at = played;
  for (const auto& [seconds, clock] : readings) {
    engine().Advance(seconds - at);
    at = seconds;
    EXPECT_EQ(Clock(), clock) << "after " << seconds << " s";
    if (seconds == 45.5) {
      controller().TogglePauseGame(true);
      // These 10 seconds are not added to "at", because paused time does not count as played. If
      // it did, the next reading, "0:20", would come out too low.
      engine().Advance(10.0);
      EXPECT_EQ(Clock(), clock) << "paused";
      controller().TogglePauseGame(false);
    }
  }
  // 120 less the 100.5 seconds played leaves 19.5.
  EXPECT_NEAR(SecondsToTheEnd(), 19.5, 0.1) << "the game ends when the clock reaches 0:00";
  EXPECT_EQ(Clock(), "0:00");
}

TEST_F(TimerFocusTest, AMinimisedWindowHoldsTheGameAndTheMenusPauseStaysTheMenus) {
  LaunchAndSettle("timer");
  EXPECT_EQ(Clock(),
            game::TimerClock::MinutesSeconds(static_cast<std::int32_t>(std::ceil(controller().SecondsUntilTimeOut()))));
  Inject(engine::PlatformEvent::Kind::Pause);
  EXPECT_TRUE(controller().isGamePaused);
  Inject(engine::PlatformEvent::Kind::Resume);
  EXPECT_FALSE(controller().isGamePaused);
  // Paused by the menu before the window went away: coming back leaves it paused.
  controller().TogglePauseGame(true);
  // Losing and regaining focus may undo just the pause that the window itself caused, so the game
  // must still be paused at the end.
  Inject(engine::PlatformEvent::Kind::FocusLost);
  Inject(engine::PlatformEvent::Kind::FocusGained);
  EXPECT_TRUE(controller().isGamePaused);
}

}  // namespace
}  // namespace app::testing

namespace app::testing {
namespace {

// The popup and "New best!" as drawn; the pictures go to $TMPDIR/tessaro-play-look/.
class FeedbackLookTest : public GameHarness {
 protected:
  FeedbackLookTest() : GameHarness(HarnessOptions{.render = true, .size = {540, 960}}) {}
};

TEST_F(FeedbackLookTest, ThePopupAndNewBestShowInGoldOverTheBoard) {
  // The move scores 20 for its cells and 100 for the line. 120 beats 50, so the popup and the
  // label appear together.
  engine::PlayerPrefs::SetInt("bestscore_hex", 50);
  Launch({.render = true, .size = {540, 960}, .freshStore = false});
  // Leaves (4, 4) and (4, 5) open for the horizontal pair, which completes this one row.
  for (const auto& a : BoardLayout::Cells()) {
    if (a.row == 4 && a.column != 4 && a.column != 5) Fill(a.row, a.column);
  }
  PutPiece(0, "Piece-Pair-Row");
  std::string error;
  PieceDragger drag(*runner);
  ASSERT_TRUE(drag.PickUp(0, error)) << error;
  ASSERT_TRUE(drag.HoverOver(4, 4, error)) << error;
  drag.LetGo();
  // Long enough for both to have appeared and short enough that neither has gone when the picture
  // is taken.
  engine.Advance(0.45);
  auto* render = engine.owner->GetModule<engine::RenderModule>();
  ASSERT_NE(render, nullptr);
  engine.Step();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tessaro-play-look";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(render->Screenshot((folder / "popup_and_new_best.png").string()));
  const engine::GameObject* layer = engine.scene().Find("Canvas/GamePlay/GamePlay-Content/FeedbackLayer");
  EXPECT_TRUE(layer->Find("NewBest")->activeSelf());
  int shown = 0;
  // Walks the layer's children because several can share the name "Popup"; exactly one of them may
  // be active for a single line.
  for (int i = 0; i < layer->childCount(); ++i) {
    const engine::GameObject* child = layer->GetChild(i);
    if (child->name == "Popup" && child->activeSelf()) {
      ++shown;
      EXPECT_EQ(child->Find("Points/Text")->GetComponent<engine::Text>()->text, "+100");
    }
  }
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace app::testing
