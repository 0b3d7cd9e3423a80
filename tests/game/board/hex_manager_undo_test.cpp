/*
 * Presses the undo button and checks what the board, score, tray and document hold afterwards.
 * With a snapshot in lastMoveData the game is rebuilt from that text, which then becomes both the
 * live document and currentMoveData. Without one, the board is emptied and the score set to zero,
 * while the tray and currentMoveData stay as they were.
 */
#include <gtest/gtest.h>

#include "../../common/scene_game_test.h"
#include "engine/ui/text.h"
#include "game/state/game_document.h"

namespace game::testing {
namespace {

class UndoTest : public SceneGameTest {
 protected:
  void SetUp() override { StartGame(); }

  /// Fills the cell on the board and in the document, as a placement does.
  void Place(int row, int column, int spriteIndex) {
    Fill(row, column, controller->hexSprite[spriteIndex]);
    // The tint is read back from the cell image, so this must follow Fill, which sets it.
    document->createHexElement(row, column, CellImage(row, column)->color, controller->hexSprite[spriteIndex]);
  }
};

TEST_F(UndoTest, TheSnapshotBringsBackCellsBombsScoreAndTray) {
  // The first table colour is the tint expected on a filled cell whatever its sprite: (1,4) shows
  // sprite 2 and is still compared with this one.
  const engine::Color piece = colours->DarkThemeHexColorData[0].SpriteColor;
  Place(1, 4, 2);
  Place(4, 4, 0);
  document->createBombElement(4, 4, 8);
  document->SetFixedValue("currentScore", "score", "90");
  PutPiece(0, kTriangle);
  EmptySlot(1);
  PutPiece(2, kDot);
  document->SetFixedValue("suggestedObject2", "objectName", "NoSuchPiece");
  // Taken before the second move, so cell (7,3), the score of 150 and the pair pieces are not in
  // it and have to disappear on undo.
  const std::string snapshot = document->DocumentText();
  document->lastMoveData = snapshot;
  // The move after it: other cells, score and tray.
  Place(7, 3, 1);
  controller->Score = 150;
  PutPiece(0, kPairRow);
  PutPiece(1, kPairRow);
  // Switched on by hand, so that finding it inactive at the end proves the undo hid it.
  undoButton->SetActive(true);

  controller->OnUndoButtonPressed();

  EXPECT_EQ(FilledCells(), (std::vector<std::pair<int, int>>{{1, 4}, {4, 4}}));
  EXPECT_EQ(CellImage(1, 4)->sprite, controller->hexSprite[2]);
  EXPECT_TRUE(engine::ColorsEqual(CellImage(1, 4)->color, piece));
  EXPECT_EQ(CellImage(7, 3)->sprite, emptySprite);
  EXPECT_TRUE(engine::ColorsEqual(CellImage(7, 3)->color, DarkEmpty()));
  EXPECT_EQ(CellImage(4, 4)->sprite, controller->bombImage);
  ASSERT_EQ(Cell(4, 4)->childCount(), 1);
  EXPECT_EQ(Cell(4, 4)->GetChild(0)->GetChild(0)->GetComponent<engine::Text>()->text, "8");
  ASSERT_EQ(controller->bombPlacingDetails.size(), 1u);
  EXPECT_EQ(controller->bombPlacingDetails[0].counter, 8);
  EXPECT_EQ(hexManager->HexList.size(), 61u);
  EXPECT_EQ(controller->Score, 90);
  EXPECT_EQ(scoreText->text, "90");
  ASSERT_NE(PieceIn(0), nullptr);
  EXPECT_EQ(PieceIn(0)->name, kTriangle);
  EXPECT_EQ(PieceIn(1), nullptr) << "a name of no template leaves the slot empty";
  ASSERT_NE(PieceIn(2), nullptr);
  EXPECT_EQ(PieceIn(2)->name, kDot);
  // Rebuilding must not write to the document: even the name NoSuchPiece stays recorded, although
  // its slot is left empty.
  EXPECT_EQ(document->DocumentText(), snapshot) << "the snapshot is the live document";
  EXPECT_EQ(document->currentMoveData, snapshot);
  EXPECT_TRUE(document->lastMoveData.empty()) << "one step only";
  EXPECT_FALSE(undoButton->activeSelf());
  EXPECT_EQ(source->lastClipName(), app::asset_names::kClick);
}

TEST_F(UndoTest, WithoutASnapshotTheBoardEmptiesAndTheScoreIsZero) {
  Place(2, 2, 0);
  Place(5, 5, 1);
  controller->Score = 30;
  document->SetFixedValue("currentScore", "score", "30");
  document->lastMoveData.clear();
  // Any recognisable text will do here, since this path must neither parse nor replace it.
  document->currentMoveData = "the latest move";
  // The pointer is kept, not the name, so a new piece from the same template would fail the check.
  engine::GameObject* kept = PieceIn(1);
  undoButton->SetActive(true);

  controller->OnUndoButtonPressed();

  EXPECT_TRUE(FilledCells().empty());
  for (const HexData& data : hexManager->HexList) {
    const pugi::xml_node entry = game_document::Entry(document->GameDoc, "hex", data.rowId, data.columnId);
    ASSERT_TRUE(entry);
    // The emptied board must reach the document as well, or a later resume would bring the old
    // cells back.
    EXPECT_EQ(entry.child("sprite").attribute("sn").as_int(), 99);
    EXPECT_FLOAT_EQ(game_document::ParseFloat(entry.child("color").attribute("r").value()), DarkEmpty().r);
  }
  EXPECT_EQ(controller->Score, 0);
  EXPECT_EQ(scoreText->text, "0");
  EXPECT_EQ(document->FixedValue("currentScore", "score"), "0");
  EXPECT_EQ(PieceIn(1), kept) << "the tray stays";
  EXPECT_EQ(document->currentMoveData, "the latest move");
  EXPECT_FALSE(undoButton->activeSelf());
}

}  // namespace
}  // namespace game::testing
