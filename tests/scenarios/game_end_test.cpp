/*
 * Covers the end of a game for lack of room, the way back into a new game, and a theme switch on a
 * partly filled board. The first three tests start from a nearly full board with a free pair and
 * scattered free cells, and fill the pair. What the tray then holds decides whether the game ends.
 * The reason shows on the board before the game-over screen opens, so the tests advance time in
 * stages.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/render/camera.h"
#include "game/common/localized_text.h"
#include "game_harness.h"
#include "ui/theme_manager.h"

namespace app::testing {
namespace {

class GameEndTest : public GameHarness {
 protected:
  // Gives the first slot with a piece of that name, or -1; empty slots are skipped.
  [[nodiscard]] int SlotHolding(const std::string& name) const {
    for (int k = 0; k < 3; ++k) {
      if (PieceIn(k) && PieceIn(k)->name == name) return k;
    }
    return -1;
  }

  // Asks for activity in the hierarchy, so a screen under an inactive parent counts as hidden, and
  // so does one that doesn't exist.
  [[nodiscard]] bool GameOverShown() const {
    game::GameOver* over = game::GameOver::instance;
    return over && over->GameOverUI && over->GameOverUI->activeInHierarchy();
  }
};

TEST_F(GameEndTest, NoPieceFitsAnywhereSoTheGameEndsWithTheReasonOnTheBoard) {
  PrepareNearlyFullBoard();
  // Limits what a refill can bring to a piece of three cells in a row, which finds no place among
  // scattered single cells.
  DrawOnly({"Piece-Three-Row"});
  ASSERT_EQ(Place(0, pair_.first, pair_.second), DropResult::Placed);
  const std::string reason = game::LocalizedText("TipsNoPlace");
  EXPECT_EQ(controller().txtGameOverReason->text, reason);
  engine.Advance(1.0);
  EXPECT_NEAR(controller().txtGameOverReason->gameObject()->parent()->transform().localScale().x, 1.f, 0.01f)
      << "the reason panel has grown in";
  EXPECT_FALSE(GameOverShown()) << "the reason shows on the board first";
  // Together with the second above this makes 2.6 seconds after the drop, by which time the screen
  // must have replaced the board's reason.
  engine.Advance(1.6);
  ASSERT_TRUE(GameOverShown());
  EXPECT_EQ(game::GameOver::instance->txtGameOverReason->text, reason);
  EXPECT_EQ(game::GameOver::instance->txtScore->text, "20");
  // The pair isn't part of free_, so once it is filled the scattered cells are the only empty ones
  // among the 61.
  EXPECT_EQ(FilledCells().size(), 61u - free_.size()) << "no line cleared";
}

TEST_F(GameEndTest, OnePieceThatStillFitsKeepsTheGameGoing) {
  PrepareNearlyFullBoard();
  PutPiece(2, "Piece-Dot");
  // Whichever way the tray refills, what it holds after the move includes a dot.
  DrawOnly({"Piece-Dot"});
  ASSERT_EQ(Place(0, pair_.first, pair_.second), DropResult::Placed);
  // Looked up after the move, because a refill may have put the dot in another slot than 2.
  const int dotSlot = SlotHolding("Piece-Dot");
  ASSERT_GE(dotSlot, 0);
  engine.Advance(3.0);
  EXPECT_FALSE(GameOverShown());
  // A scale of 0 means that the reason panel is still folded away; it grows to 1 when a game ends.
  EXPECT_EQ(controller().txtGameOverReason->gameObject()->parent()->transform().localScale().x, 0.f);
  // The dot goes into a scattered cell, the last free one of its row and both diagonals:
  // three lines clear at once.
  const Cell target = *free_.begin();
  ASSERT_EQ(Place(dotSlot, target.first, target.second), DropResult::Placed);
  engine.Advance(1.0);
  // 20 for the two cells of the pair, 10 for the dot and 600 for three lines cleared together.
  EXPECT_EQ(controller().Score, 20 + 10 + 600);
  EXPECT_FALSE(Data(target.first, target.second).isFilled);
}

TEST_F(GameEndTest, ThePlayerCanPlayAgainFromTheGameOverScreen) {
  PrepareNearlyFullBoard();
  DrawOnly({"Piece-Three-Row"});
  ASSERT_EQ(Place(0, pair_.first, pair_.second), DropResult::Placed);
  engine.Advance(3.0);
  ASSERT_TRUE(GameOverShown());
  // The rating dialog comes up over the game-over screen; closing it uncovers retry.
  Tap("Canvas/RateUs/MainUI/WindowUI/CloseBtn");
  engine.Advance(0.6);
  Tap("Canvas/GameOver/GameOverUI/Panel/RetryBtn");
  engine.Advance(1.0);
  EXPECT_FALSE(GameOverShown());
  EXPECT_TRUE(FilledCells().empty());
  EXPECT_EQ(controller().Score, 0);
  for (int k = 0; k < 3; ++k) EXPECT_NE(PieceIn(k), nullptr) << "slot " << k;
}

TEST_F(GameEndTest, ThemeSwitchRecoloursOnlyTheEmptyCells) {
  PutPiece(0, "Piece-Arch");
  ASSERT_EQ(Place(0, 4, 4), DropResult::Placed);
  const Cells filled = FilledCells();
  ASSERT_EQ(filled.size(), 5u);
  // Remembers each filled cell's sprite before the first switch, so both switches are compared
  // with the original look.
  std::map<Cell, engine::SpritePtr> sprites;
  for (const Cell& c : filled) sprites[c] = Data(c.first, c.second).hexImg->sprite;

  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "to dark" : "to light");
    game::ThemeManager::instance()->ToggleThemeStatus(dark);
    engine.Step();
    // The palette's number runs against the flag: dark is 0 and light is 1.
    const ThemePalette& palette = ThemePalette::ForTheme(dark ? 0 : 1);
    for (const game::HexData& data : board().HexList) {
      const Cell cell{data.rowId, data.columnId};
      if (filled.count(cell)) {
        // White leaves the piece's sprite untinted, whereas an empty cell takes its colour from
        // the theme.
        EXPECT_EQ(data.hexImg->color, engine::Color::white());
        EXPECT_EQ(data.hexImg->sprite, sprites[cell]);
      } else {
        EXPECT_TRUE(engine::ColorsEqual(data.hexImg->color, palette.emptyCell)) << data.rowId << "," << data.columnId;
      }
    }
    EXPECT_EQ(engine::Camera::main()->backgroundColor, palette.background);
  }
}

}  // namespace
}  // namespace app::testing
