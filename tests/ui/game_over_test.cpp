#include "ui/game_over.h"

#include <gtest/gtest.h>

#include "../game/game_fixture.h"

namespace game::testing {
namespace {

class GameOverTest : public GameFixture {
 protected:
  void SetUp() override { StartGame(); }
};

TEST_F(GameOverTest, LabelsShowScoreBestScoreAndReason) {
  struct Case {
    int score, best;
    const char* scoreText;
    const char* bestText;
  };
  const Case cases[] = {{0, 0, "0", "Best : 0"}, {340, 1520, "340", "Best : 1520"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bestText);
    gameOver->setScore(GameMode::timer, c.score, c.best, "Time's up!");
    EXPECT_EQ(gameOver->txtScore->text, c.scoreText);
    EXPECT_EQ(gameOver->txtBestScore->text, c.bestText);
    EXPECT_EQ(gameOver->txtGameOverReason->text, "Time's up!");
    EXPECT_EQ(gameOver->mode, GameMode::timer);
  }
}

TEST_F(GameOverTest, OpeningDiscardsTheSavedGameAndRaisesTheScreen) {
  engine::PlayerPrefs::SetString("TessaroGameData", "stored");
  engine::PlayerPrefs::SetString("lastMoveData", "stored");
  document->lastMoveData = "snapshot";
  gameOver->UIShow();
  EXPECT_TRUE(gameOver->GameOverUI->activeSelf());
  EXPECT_EQ(gameOver->gameObject()->GetSiblingIndex(), canvas->childCount() - 1);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("TessaroGameData"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("lastMoveData"));
  EXPECT_TRUE(document->lastMoveData.empty());
}

TEST_F(GameOverTest, RetryStartsANewGameOfTheSameMode) {
  Fill(4, 4);
  controller->Score = 90;
  scoreText->text = "90";
  gameOver->UIShow();
  gameOver->OnRetryButtonPressed();
  engine.Advance(0.6);
  EXPECT_FALSE(gameOver->GameOverUI->activeSelf());
  EXPECT_TRUE(FilledCells().empty());
  EXPECT_EQ(controller->Score, 0);
  EXPECT_EQ(scoreText->text, "0");
  for (int k = 0; k < 3; ++k) EXPECT_NE(PieceIn(k), nullptr) << k;
  EXPECT_EQ(gameArea->GetSiblingIndex(), canvas->childCount() - 1) << "the game-play screen is on top again";
}

}  // namespace
}  // namespace game::testing
