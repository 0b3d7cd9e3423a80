/*
 * Drives the bomb mode of a game scene and checks where bombs appear, how they count down and how
 * one that reaches zero ends the game. A bomb lives in three places that must agree: the label
 * under its cell, the record in the controller's bombPlacingDetails and the number in the
 * document's bomb entry. The tests either let PlaceBomb add bombs or set up all three by hand
 * through AddBomb, then read them back through LabelOf and EntryNumber.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../../common/scene_game_test.h"
#include "engine/ui/text.h"
#include "game/common/localized_text.h"
#include "game/state/game_document.h"

namespace game::testing {
namespace {

class BombTest : public SceneGameTest {
 protected:
  void SetUp() override { StartGame(GameMode::bomb); }

  /// Gives the cell a bomb as the bomb step does, with its label, record and entry.
  void AddBomb(int row, int column, int counter) {
    Fill(row, column);
    HexData* data = Data(row, column);
    data->hexImg->sprite = controller->bombImage;
    // The label becomes a child of the cell, and LabelOf relies on it being the first one.
    engine::GameObject* label = engine.scene().Instantiate(*controller->BombTxtPerfeb, Cell(row, column));
    Countdown(label)->text = std::to_string(counter);
    label->SetActive(true);
    controller->bombPlacingDetails.emplace_back(*data, counter);
    document->createBombElement(row, column, counter);
  }
  static engine::Text* Countdown(engine::GameObject* label) {
    return label ? label->GetChild(0)->GetComponent<engine::Text>() : nullptr;
  }
  [[nodiscard]] engine::Text* LabelOf(int row, int column) const {
    engine::GameObject* cell = Cell(row, column);
    return cell->childCount() > 0 ? Countdown(cell->GetChild(0)) : nullptr;
  }
  [[nodiscard]] std::string EntryNumber(int row, int column) const {
    return game_document::Entry(document->GameDoc, "bomb", row, column).attribute("number").value();
  }
};

TEST_F(BombTest, NewBombsFollowTheMoveCountAndNeverPassTen) {
  struct Case {
    int moves, onBoard, added;
  };
  // A move count that is a multiple of five makes bombs due: one at 5 and 50, two at 55, three at
  // 105. The board holds ten at most, so 105 moves with 8 bombs add two instead of three, and 110
  // moves with 7 still add all three.
  const Case cases[] = {{4, 0, 0},   {5, 0, 1},   {50, 0, 1},  {51, 0, 0},   {55, 0, 2}, {100, 9, 1},
                        {105, 0, 3}, {105, 8, 2}, {105, 9, 1}, {105, 10, 0}, {110, 7, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.moves << " moves, " << c.onBoard << " bombs");
    controller->bombPlacingDetails.clear();
    FillAllBut({});
    // Bombs already on the board stand on the first cells of the list.
    for (int i = 0; i < c.onBoard; ++i) controller->bombPlacingDetails.emplace_back(hexManager->HexList[i], 7);
    controller->TotalMoves = c.moves;
    controller->PlaceBomb();
    EXPECT_EQ(static_cast<int>(controller->bombPlacingDetails.size()) - c.onBoard, c.added);
    // A set drops duplicates, so two bombs on one cell would make it smaller than the list.
    std::set<std::pair<int, int>> cells;
    for (const BombModedetails& bomb : controller->bombPlacingDetails)
      cells.insert({bomb.hex.rowId, bomb.hex.columnId});
    EXPECT_EQ(cells.size(), controller->bombPlacingDetails.size()) << "one bomb per cell";
  }
}

TEST_F(BombTest, ABombGoesOnlyOnAFilledCellWithoutOneAndShowsItsCountdown) {
  Fill(2, 3);
  Fill(6, 5);
  AddBomb(6, 5, 8);
  controller->TotalMoves = 105;  // three are due, one cell can take one
  controller->PlaceBomb();
  ASSERT_EQ(controller->bombPlacingDetails.size(), 2u);
  const BombModedetails& bomb = controller->bombPlacingDetails.back();
  EXPECT_EQ(std::make_pair(bomb.hex.rowId, bomb.hex.columnId), std::make_pair(2, 3));
  EXPECT_GE(bomb.counter, 6);
  EXPECT_LE(bomb.counter, 9);
  engine::Image* image = CellImage(2, 3);
  EXPECT_EQ(image->sprite, controller->bombImage);
  EXPECT_TRUE(engine::ColorsEqual(image->color, engine::Color::white()));
  EXPECT_TRUE(Data(2, 3)->isFilled);
  ASSERT_EQ(Cell(2, 3)->childCount(), 1);
  EXPECT_TRUE(Cell(2, 3)->GetChild(0)->activeSelf());
  EXPECT_EQ(LabelOf(2, 3)->text, std::to_string(bomb.counter));
  EXPECT_EQ(EntryNumber(2, 3), std::to_string(bomb.counter));
}

TEST_F(BombTest, EveryCountdownDrawnIsSixToNine) {
  std::set<int> seen;
  for (int round = 0; round < 60; ++round) {
    controller->bombPlacingDetails.clear();
    FillAllBut({});
    // Five moves make exactly one bomb due, so each round draws one countdown. Were the four
    // values equally likely, sixty rounds would miss one of them about once in eight million runs.
    controller->TotalMoves = 5;
    controller->PlaceBomb();
    ASSERT_EQ(controller->bombPlacingDetails.size(), 1u);
    seen.insert(controller->bombPlacingDetails[0].counter);
  }
  EXPECT_EQ(seen, (std::set<int>{6, 7, 8, 9}));
}

TEST_F(BombTest, EachStepCountsDownLabelRecordAndEntry) {
  AddBomb(3, 3, 7);
  AddBomb(5, 4, 9);
  // Three is no multiple of five, so no new bomb is due and the list keeps just these two, in the
  // order they were added.
  controller->TotalMoves = 3;
  controller->BombCounter();
  EXPECT_EQ(controller->bombPlacingDetails[0].counter, 6);
  EXPECT_EQ(controller->bombPlacingDetails[1].counter, 8);
  EXPECT_EQ(LabelOf(3, 3)->text, "6");
  EXPECT_EQ(LabelOf(5, 4)->text, "8");
  EXPECT_EQ(EntryNumber(3, 3), "6") << "a resumed game brings back the current countdown";
  EXPECT_EQ(EntryNumber(5, 4), "8");
}

TEST_F(BombTest, TheFirstBombAtZeroEndsTheGameAndTheRestAreNotCounted) {
  // The bombs are counted in list order: the first goes from 2 to 1, the second from 1 to 0 and
  // stops the count, so the third keeps its 1.
  AddBomb(3, 3, 2);
  AddBomb(5, 4, 1);
  AddBomb(6, 2, 1);
  controller->TotalMoves = 10;  // a bomb would be due: none comes
  controller->BombCounter();
  EXPECT_TRUE(controller->bombPlacingDetails.empty());
  EXPECT_EQ(EntryNumber(3, 3), "1");
  EXPECT_EQ(EntryNumber(5, 4), "0");
  EXPECT_EQ(EntryNumber(6, 2), "1") << "the bomb after the one that went off was not counted";
  engine.Step();
  for (auto [r, c] : {std::pair{3, 3}, {5, 4}, {6, 2}}) {
    SCOPED_TRACE(::testing::Message() << r << "," << c);
    EXPECT_EQ(Cell(r, c)->childCount(), 0) << "the labels are gone";
    EXPECT_EQ(CellImage(r, c)->sprite, emptySprite);
    EXPECT_TRUE(engine::ColorsEqual(CellImage(r, c)->color, DarkEmpty()));
    // Only the look turns empty: the cells still count as filled.
    EXPECT_TRUE(Data(r, c)->isFilled);
  }
  EXPECT_EQ(reasonText->text, LocalizedText("TipsBombOver"));
  engine.Advance(3.0);
  EXPECT_NE(shot->capturedScreenshot, nullptr);
  EXPECT_TRUE(gameOver->GameOverUI->activeSelf());
}

}  // namespace
}  // namespace game::testing
