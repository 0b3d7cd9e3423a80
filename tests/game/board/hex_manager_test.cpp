/*
 * Runs the board through a new game, a resumed game, a restart and a line cleared through a bomb,
 * with the dark and the light theme. The fixture holds the game back so that a test can fill the
 * document first; LaunchWithStoredGame then writes that document to the player preferences and
 * steps the engine, and the game resumes from it. The checks compare places that must agree: the
 * cell list of the hex manager, the images in the scene and the entries of the document.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../common/scene_game_test.h"
#include "game/state/game_document.h"

namespace game::testing {
namespace {

/// A board that has not started yet, so a test can prepare the document first.
class BoardStartTest : public SceneGameTest, public ::testing::WithParamInterface<bool> {
 protected:
  BoardStartTest() : SceneGameTest(Unstarted(GetParam())) {}

  // Static because the constructor calls it to build the base class argument, before any part of
  // the object exists.
  static SceneOptions Unstarted(bool dark) {
    SceneOptions options;
    options.darkTheme = dark;
    options.startNow = false;
    return options;
  }

  [[nodiscard]] bool dark() const { return GetParam(); }
  [[nodiscard]] engine::Color Empty() const { return dark() ? DarkEmpty() : LightEmpty(); }

  void StoreCell(int row, int column, engine::Color tint, int sprite) {
    ASSERT_TRUE(document->createHexElement(row, column, tint, nullptr));
    // The element is created without a sprite object, so the index is written straight into the sn
    // attribute. That lets a test store 99, the index recorded for a sprite outside the table.
    game_document::Entry(document->GameDoc, "hex", row, column).child("sprite").attribute("sn") = sprite;
  }
  /// Stores the prepared document as the game a previous launch left running, then
  /// launches: the resume check opens it.
  void LaunchWithStoredGame(GameMode mode) {
    document->SetFixedValue("currentMode", "modeId", std::to_string(static_cast<int>(mode)));
    // The text is taken here, so cells, bombs and score must be in the document before this call;
    // later changes would not reach the stored game.
    engine::PlayerPrefs::SetString("TessaroGameData", document->DocumentText());
    engine.Step();
    engine.Advance(1.0);
  }
};

TEST_P(BoardStartTest, NewGameRecordsEveryCellEmptyAndTakesTheFirstSnapshot) {
  // Addresses outside the 9 x 9 scan are never cells, whatever the scene holds.
  board->CreateChild("Hex_9_4")->AddComponent<engine::Image>();
  board->CreateChild("Hex_4_9")->AddComponent<engine::Image>();
  engine.Step();
  StartGame();
  ASSERT_EQ(hexManager->HexList.size(), 61u);
  EXPECT_EQ(hexManager->TotalRows, 9);
  EXPECT_EQ(hexManager->TotalColumns, 9);
  // Starting at -1 lets index 0 pass too. The strict comparison also rules out a cell listed
  // twice: row 0 column 4 gives 4, row 1 column 4 gives 13.
  int previous = -1;
  for (const HexData& data : hexManager->HexList) {
    EXPECT_GT(data.rowId * 9 + data.columnId, previous) << "scan order";
    previous = data.rowId * 9 + data.columnId;
    EXPECT_FALSE(data.isFilled);
    EXPECT_TRUE(engine::ColorsEqual(data.hexImg->color, Empty()));
    EXPECT_EQ(data.hexImg->gameObject()->name, CellObjectName(data.rowId, data.columnId));
  }
  int entries = 0;
  for (pugi::xml_node hex : document->GameDoc.document_element().children("hex")) {
    ++entries;
    EXPECT_EQ(hex.child("sprite").attribute("sn").as_int(), 99) << "the empty sprite is none of the table";
  }
  EXPECT_EQ(entries, 61);
  EXPECT_EQ(document->currentMoveData, document->DocumentText());
  EXPECT_FALSE(document->PlayFromLastStatus);
}

TEST_P(BoardStartTest, ResumedGameRestoresCellsBombsAndScoreFromTheDocument) {
  const engine::Color red{0.9f, 0.1f, 0.1f, 1.f};
  const engine::Color green{0.1f, 0.8f, 0.2f, 1.f};
  StoreCell(0, 4, red, 1);
  StoreCell(0, 5, DarkEmpty(), 2);  // empty in either theme, whatever its sprite index
  StoreCell(0, 6, LightEmpty(), 0);
  StoreCell(0, 7, green, 99);  // filled, keeps its current sprite
  StoreCell(4, 4, red, 0);
  document->createBombElement(4, 4, 7);
  document->createBombElement(5, 5, 3);  // no cell entry: no bomb
  document->SetFixedValue("currentScore", "score", "250");
  LaunchWithStoredGame(GameMode::bomb);
  ASSERT_EQ(GamePlay::GamePlayMode, GameMode::bomb);
  ASSERT_TRUE(controller->GameUI->activeInHierarchy()) << "the stored game was resumed";

  struct Expect {
    int row, column;
    bool filled;
    engine::Color tint;
    engine::SpritePtr sprite;
  };
  // Cell 0,5 was stored with the dark empty colour and 0,6 with the light one, yet both must take
  // the empty colour of the running theme. Cell 4,4 was stored red with sprite 0, but its bomb
  // replaces both with a white tint and the bomb image.
  const Expect cells[] = {
      {0, 4, true, red, controller->hexSprite[1]}, {0, 5, false, Empty(), emptySprite},
      {0, 6, false, Empty(), emptySprite},         {0, 7, true, green, emptySprite},
      {1, 4, false, Empty(), emptySprite},         {4, 4, true, engine::Color::white(), controller->bombImage},
      {5, 5, false, Empty(), emptySprite},
  };
  for (const Expect& e : cells) {
    SCOPED_TRACE(::testing::Message() << e.row << "," << e.column);
    ASSERT_NE(Data(e.row, e.column), nullptr);
    EXPECT_EQ(Data(e.row, e.column)->isFilled, e.filled);
    EXPECT_TRUE(engine::ColorsEqual(CellImage(e.row, e.column)->color, e.tint));
    EXPECT_EQ(CellImage(e.row, e.column)->sprite, e.sprite);
  }
  ASSERT_EQ(controller->bombPlacingDetails.size(), 1u);
  EXPECT_EQ(controller->bombPlacingDetails[0].hex.rowId, 4);
  EXPECT_EQ(controller->bombPlacingDetails[0].hex.columnId, 4);
  EXPECT_EQ(controller->bombPlacingDetails[0].counter, 7);
  ASSERT_EQ(Cell(4, 4)->childCount(), 1);
  engine::GameObject* label = Cell(4, 4)->GetChild(0);
  EXPECT_TRUE(label->activeSelf());
  EXPECT_EQ(label->GetChild(0)->GetComponent<engine::Text>()->text, "7");
  EXPECT_EQ(Cell(5, 5)->childCount(), 0);

  EXPECT_EQ(controller->Score, 250);
  EXPECT_EQ(scoreText->text, "250");
  EXPECT_FALSE(engine::PlayerPrefs::GetString("TessaroGameData", "").empty()) << "kept until a newer save";
  EXPECT_FALSE(document->PlayFromLastStatus);
}

TEST_P(BoardStartTest, RestartEmptiesEveryCellAndDropsTheBombEntries) {
  engine.Step();
  StartGame();
  Fill(2, 2);
  Fill(3, 3, controller->hexSprite[2]);
  document->createBombElement(3, 3, 6);
  document->GameDoc.document_element().child("trashNum").append_child("bomb");  // nested, also goes
  hexManager->ReInitializeHexs();
  EXPECT_EQ(hexManager->HexList.size(), 61u);
  EXPECT_TRUE(FilledCells().empty());
  EXPECT_EQ(CellImage(3, 3)->sprite, emptySprite);
  EXPECT_TRUE(engine::ColorsEqual(CellImage(3, 3)->color, Empty()));
  // The XPath search covers every depth, so it would also find the bomb entry added under
  // trashNum, which a look at the root's children would miss.
  EXPECT_TRUE(document->GameDoc.select_node("//bomb").node().empty());
  int entries = 0;
  for (pugi::xml_node hex : document->GameDoc.document_element().children("hex")) {
    (void)hex;
    ++entries;
  }
  // Restart must replace the entries, not add a second set, which would give 122.
  EXPECT_EQ(entries, 61);
}

TEST_P(BoardStartTest, ClearingALineThroughABombDefusesIt) {
  // The stored cells fill columns 4 to 7 of row 0, so the dot dropped at column 8 completes the
  // line, with the bomb at column 6 inside it.
  for (int c = 4; c <= 7; ++c) StoreCell(0, c, {0.9f, 0.1f, 0.1f, 1.f}, 0);
  document->createBombElement(0, 6, 8);
  document->SetFixedValue("currentScore", "score", "40");
  LaunchWithStoredGame(GameMode::bomb);
  ASSERT_EQ(controller->bombPlacingDetails.size(), 1u);
  PutPiece(0, kDot);
  Drop(0, 0, 8);
  Settle(1.0);
  EXPECT_TRUE(controller->bombPlacingDetails.empty());
  EXPECT_EQ(Cell(0, 6)->childCount(), 0) << "the label is gone";
  EXPECT_EQ(CellImage(0, 6)->sprite, emptySprite);
  EXPECT_TRUE(game_document::Entry(document->GameDoc, "bomb", 0, 6).empty());
  // The stored 40 must carry over: the drop and the clearing add 110, which makes 150.
  EXPECT_EQ(controller->Score, 40 + 10 + 100);
}

INSTANTIATE_TEST_SUITE_P(Themes, BoardStartTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Dark" : "Light"; });

}  // namespace
}  // namespace game::testing
