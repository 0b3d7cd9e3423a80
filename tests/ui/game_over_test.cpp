/*
 * Checks the game-over screen inside a running game: the texts setScore writes, what UIShow does
 * to the saved game and the screen order, and how retry brings back an empty board. Saved state
 * lives in two places, the preferences and the document's lastMoveData, and opening the screen
 * must clear both. Screen order is read from sibling positions under the canvas.
 */
#include "ui/game_over.h"

#include <gtest/gtest.h>

#include <string>

#include "../common/scene_game_test.h"
#include "localization/omu_localization.h"

namespace game::testing {
namespace {

class GameOverTest : public SceneGameTest {
 protected:
  void SetUp() override { StartGame(); }

  /// Only what floats over every screen may sit above it: the settings corner buttons and
  /// the rating prompt that every game over raises as well.
  [[nodiscard]] ::testing::AssertionResult OnTop(const engine::GameObject* screen) const {
    // Later siblings are drawn over earlier ones, so the walk starts just after the screen; a
    // screen that is the last child passes at once.
    for (int i = screen->GetSiblingIndex() + 1; i < canvas->childCount(); ++i) {
      const std::string& name = canvas->GetChild(i)->name;
      if (name != "RateUs" && name != "SettingsManager") {
        return ::testing::AssertionFailure() << canvas->GetChild(i)->name << " is above " << screen->name;
      }
    }
    return ::testing::AssertionSuccess();
  }
};

TEST_F(GameOverTest, LabelsShowScoreTheBestLineInThePlayersLanguageAndReason) {
  struct Case {
    omu::Language language;
    int score, best;
    const char* scoreText;
    const char* bestText;  // the table's best-score text, as the game-play screen shows it
  };
  const Case cases[] = {
      {omu::Language::English, 0, 0, "0", "Best: 0"},
      {omu::Language::English, 340, 1520, "340", "Best: 1520"},
      {omu::Language::Spanish, 340, 1520, "340", "Récord: 1520"},
      {omu::Language::French, 340, 1520, "340", "Record\u00a0: 1520"},  // a no-break space
      {omu::Language::Welsh, 340, 1520, "340", "Gorau: 1520"},
      {omu::Language::Tamil, 340, 1520, "340", "சிறந்தது: 1520"},
      {omu::Language::Arabic, 340, 1520, "340", "الرقم القياسي: 1520"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bestText);
    // The best-score label is composed when setScore runs, so the language has to change first.
    ASSERT_TRUE(omu::OmuLocalization::ChangeLanguage(c.language));
    gameOver->setScore(GameMode::timer, c.score, c.best, "Time's up!");
    EXPECT_EQ(gameOver->txtScore->text, c.scoreText);
    EXPECT_EQ(gameOver->txtBestScore->text, c.bestText);
    EXPECT_EQ(gameOver->txtGameOverReason->text, "Time's up!");
    EXPECT_EQ(gameOver->mode, GameMode::timer);
  }
  // The language is static state, so it is put back for the tests that follow.
  omu::OmuLocalization::ChangeLanguage(omu::Language::English);
}

TEST_F(GameOverTest, OpeningDiscardsTheSavedGameAndRaisesTheScreen) {
  // Both keys are filled first; otherwise HasKey would be false even if UIShow removed nothing.
  engine::PlayerPrefs::SetString("TessaroGameData", "stored");
  engine::PlayerPrefs::SetString("lastMoveData", "stored");
  document->lastMoveData = "snapshot";
  gameOver->UIShow();
  EXPECT_TRUE(gameOver->GameOverUI->activeSelf());
  EXPECT_TRUE(OnTop(gameOver->gameObject()));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("TessaroGameData"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("lastMoveData"));
  EXPECT_TRUE(document->lastMoveData.empty());
}

TEST_F(GameOverTest, RetryStartsANewGameOfTheSameMode) {
  Fill(4, 4);
  controller->Score = 90;
  // The label is set by hand along with the score, so the later "0" shows that retry rewrites the
  // text too.
  scoreText->text = "90";
  gameOver->UIShow();
  gameOver->OnRetryButtonPressed();
  engine.Advance(0.6);
  EXPECT_FALSE(gameOver->GameOverUI->activeSelf());
  EXPECT_TRUE(FilledCells().empty());
  EXPECT_EQ(controller->Score, 0);
  EXPECT_EQ(scoreText->text, "0");
  for (int k = 0; k < 3; ++k) EXPECT_NE(PieceIn(k), nullptr) << k;
  EXPECT_TRUE(OnTop(gameArea)) << "the game-play screen is on top again";
}

}  // namespace
}  // namespace game::testing
