/*
 * Checks how the three-slot tray is filled: by weighted draws, from pieces kept in a pool, from
 * the names recorded in the document, and from the previous snapshot on undo. Each test starts
 * from a running game, changes the slots or the record, and calls the tray manager, often through
 * OnPlacingHex. What that call does depends on upcomingHexFillMode and on PlayFromLastStatus.
 * After a refill the piece names in the slots must equal the suggestedObject names in the
 * document, since a resumed game rebuilds the tray from those.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../common/scene_game_test.h"
#include "game/state/game_document.h"

namespace game::testing {
namespace {

class HexTrayManagerTest : public SceneGameTest {
 protected:
  void SetUp() override { StartGame(); }

  [[nodiscard]] std::vector<std::string> TrayRecord() const {
    std::vector<std::string> names;
    for (const char* element : {"suggestedObject1", "suggestedObject2", "suggestedObject3"}) {
      names.emplace_back(game_document::FixedElement(document->GameDoc, element).attribute("objectName").value());
    }
    return names;
  }
  // An empty slot gives an empty string, so the result can be compared directly with TrayRecord.
  [[nodiscard]] std::vector<std::string> SlotNames() const {
    std::vector<std::string> names;
    for (int k = 0; k < 3; ++k) names.push_back(PieceIn(k) ? PieceIn(k)->name : "");
    return names;
  }
  /// Takes the piece of slot k out as a placement does, then refills.
  void Use(int k) {
    // The piece must leave its slot first, because the refill depends on which slots are empty.
    recover->SetSceneObjectInPool(PieceIn(k));
    trayManager->OnPlacingHex();
  }
};

TEST_F(HexTrayManagerTest, DrawsTemplatesInProportionToTheirWeights) {
  // Every other template weighs nothing.
  DrawOnly({{kDot, 3}, {kPairRow, 1}});
  ASSERT_EQ(trayManager->hexList[0]->name, kDot);
  ASSERT_EQ(trayManager->hexList[1]->name, kPairRow);
  // The pool holds a template's index as often as its weight, so weights 3 and 1 give three zeros
  // and a single 1. Sorting a copy makes the check independent of the pool's order.
  std::vector<std::int32_t> pool = trayManager->ProbabilityPool;
  std::sort(pool.begin(), pool.end());
  EXPECT_EQ(pool, (std::vector<std::int32_t>{0, 0, 0, 1}));

  std::map<std::string, int> drawn;
  for (int i = 0; i < 8000; ++i) drawn[trayManager->DrawTemplate()->name] += 1;
  EXPECT_EQ(drawn.size(), 2u) << "a template of no weight is never drawn";
  const double ratio = static_cast<double>(drawn[kDot]) / drawn[kPairRow];
  // About 6000 dots and 2000 pairs are expected. For independent draws the ratio has a standard
  // deviation near 0.08, so a tolerance of 0.3 rarely fails by chance.
  EXPECT_NEAR(ratio, 3.0, 0.3);
}

TEST_F(HexTrayManagerTest, AddNewOnAnyUseClosesTheGapAndAddsOneNewPieceInTheLastSlot) {
  controller->upcomingHexFillMode = UpcomingHexFillModeHex::AddNewOnAnyUse;
  for (int used = 0; used < 3; ++used) {
    SCOPED_TRACE(::testing::Message() << "used slot " << used);
    std::vector<engine::GameObject*> before{PutPiece(0, kDot), PutPiece(1, kPairRow), PutPiece(2, kTriangle)};
    // The pieces that must survive, in their old order. With slot 1 used these are the pieces of
    // slots 0 and 2, which must end in slots 0 and 1 as the same objects, not as copies.
    std::vector<engine::GameObject*> rest;
    for (int k = 0; k < 3; ++k) {
      if (k != used) rest.push_back(before[static_cast<std::size_t>(k)]);
    }
    Use(used);
    EXPECT_EQ(PieceIn(0), rest[0]);
    EXPECT_EQ(PieceIn(1), rest[1]);
    ASSERT_NE(PieceIn(2), nullptr);
    EXPECT_EQ(TrayRecord(), SlotNames());
    // The pieces slide to their places, so positions are compared only after the slide has had
    // time to end.
    engine.Advance(0.6);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(PieceIn(k)->transform().localPosition().x, 0.f, 0.5f) << k;
  }
  // With one piece left (two went at once, as when a second drop lands during a clearing)
  // nothing is added.
  engine::GameObject* last = PieceIn(2);
  EmptySlot(0);
  EmptySlot(1);
  trayManager->OnPlacingHex();
  EXPECT_EQ(PieceIn(0), nullptr);
  EXPECT_EQ(PieceIn(1), nullptr);
  EXPECT_EQ(PieceIn(2), last);
  EXPECT_EQ(TrayRecord(), (std::vector<std::string>{"", "", last->name}));
}

TEST_F(HexTrayManagerTest, AddNewOnAllEmptyRefillsAllThreeOnlyAfterTheLastUse) {
  controller->upcomingHexFillMode = UpcomingHexFillModeHex::AddNewOnAllEmpty;
  Use(1);
  EXPECT_EQ(PieceIn(1), nullptr);
  EXPECT_EQ(TrayRecord()[1], "");
  Use(0);
  EXPECT_EQ(PieceIn(0), nullptr);
  // Two empty slots still cause no refill; the record now holds two empty names and the name of
  // the piece left in slot 2.
  EXPECT_EQ(TrayRecord(), SlotNames());
  Use(2);
  for (int k = 0; k < 3; ++k) EXPECT_NE(PieceIn(k), nullptr) << k;
  EXPECT_EQ(TrayRecord(), SlotNames());
  // The whole tray slides in from x = 50 back to its rest place.
  EXPECT_FLOAT_EQ(tray->transform().localPosition().x, 50.f);
  engine.Advance(0.6);
  EXPECT_NEAR(tray->transform().localPosition().x, 0.f, 0.05f);
}

TEST_F(HexTrayManagerTest, PiecesComeBackFromThePoolUnderTheirTemplateName) {
  controller->upcomingHexFillMode = UpcomingHexFillModeHex::AddNewOnAllEmpty;
  DrawOnly({{kPairRow, 1}});
  std::vector<engine::GameObject*> old;
  for (int k = 0; k < 3; ++k) {
    EmptySlot(k);
  }
  trayManager->OnPlacingHex();
  for (int k = 0; k < 3; ++k) old.push_back(PieceIn(k));
  for (int k = 0; k < 3; ++k) EmptySlot(k);
  // Counted after the three pieces were put away, so a refill that reuses them must lower it by
  // exactly three; a fresh copy would leave the count higher.
  const int pooled = recover->HexsPool->childCount();
  trayManager->OnPlacingHex();
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(PieceIn(k)->name, kPairRow);
    EXPECT_NE(std::find(old.begin(), old.end(), PieceIn(k)), old.end()) << "slot " << k << " got a new copy";
  }
  EXPECT_EQ(recover->HexsPool->childCount(), pooled - 3);
  EXPECT_EQ(TrayRecord(), (std::vector<std::string>{kPairRow, kPairRow, kPairRow}));
}

TEST_F(HexTrayManagerTest, PuttingAwayHidesAndResetsThePiece) {
  engine::GameObject* piece = PutPiece(0, kTriangle);
  // Turned first, so that the check for a zero rotation proves a reset.
  piece->transform().SetLocalRotation(30.f);
  recover->SetSceneObjectInPool(piece);
  EXPECT_FALSE(piece->activeSelf());
  EXPECT_EQ(piece->parent(), recover->HexsPool.get());
  EXPECT_EQ(piece->transform().position(), (engine::Vector3{0.f, 0.f, 0.f}));
  EXPECT_EQ(piece->transform().localRotation(), 0.f);
}

TEST_F(HexTrayManagerTest, UndoRebuildsTheTrayFromThePreviousSnapshot) {
  pugi::xml_document snapshot;
  game_document::MakeNew(snapshot);
  // The (Clone) suffix must not keep the template from being found. Unlike a resumed tray, undo
  // leaves the slot empty for a name no template has, rather than drawing a piece.
  game_document::FixedElement(snapshot, "suggestedObject1").attribute("objectName") = "Piece-Triangle-Down(Clone)";
  game_document::FixedElement(snapshot, "suggestedObject2").attribute("objectName") = "";
  game_document::FixedElement(snapshot, "suggestedObject3").attribute("objectName") = "NoSuchPiece";
  document->lastMoveData = game_document::Text(snapshot);
  trayManager->SpawnSuggetedHexs();
  EXPECT_EQ(SlotNames(), (std::vector<std::string>{kTriangle, "", ""}));
}

TEST_F(HexTrayManagerTest, ResumedTrayTakesTheRecordedPiecesAndDrawsForUnknownNames) {
  // With the dot as the sole template that can be drawn, a dot in slot 1 shows a fresh draw, while
  // the triangle and the pair can only come from the record.
  DrawOnly({{kDot, 1}});
  struct Case {
    const char* second;
    std::vector<std::string> slots;
  };
  // An emptied slot stays empty; a name no template has is drawn anew.
  for (const Case& c : {Case{"NoSuchPiece", {kTriangle, kDot, kPairRow}}, Case{"", {kTriangle, "", kPairRow}}}) {
    SCOPED_TRACE(c.second);
    for (int k = 0; k < 3; ++k) EmptySlot(k);
    document->SetFixedValue("suggestedObject1", "objectName", kTriangle);
    document->SetFixedValue("suggestedObject2", "objectName", c.second);
    document->SetFixedValue("suggestedObject3", "objectName", "Piece-Pair-Row(Clone)");
    document->PlayFromLastStatus = true;
    trayManager->OnPlacingHex();
    document->PlayFromLastStatus = false;
    EXPECT_EQ(SlotNames(), c.slots);
    // The record must follow the slots: in the first case NoSuchPiece gives way to the dot's name,
    // and in both the third name loses its (Clone) suffix.
    EXPECT_EQ(TrayRecord(), SlotNames());
  }
}

TEST_F(HexTrayManagerTest, StartingAGameRefreshesTheSnapshotTrayRecordAfterOneSecond) {
  // The first game after launch has an empty tray record: the tray draws and, one second
  // later, writes its pieces into the snapshot.
  controller->ClearNext();
  document->SetFixedValue("suggestedObject1", "objectName", "");
  document->SetFixedValue("suggestedObject2", "objectName", "");
  document->SetFixedValue("suggestedObject3", "objectName", "");
  const std::string snapshotBefore = document->currentMoveData;
  trayManager->startGame();
  const std::vector<std::string> slots = SlotNames();
  for (const std::string& name : slots) EXPECT_FALSE(name.empty());
  engine.Advance(0.9);
  EXPECT_EQ(document->currentMoveData, snapshotBefore);
  // The two advances bracket the delay: at 0.9 seconds the snapshot is untouched, at 1.1 it holds
  // the new names.
  engine.Advance(0.2);
  pugi::xml_document snapshot;
  ASSERT_TRUE(game_document::Parse(snapshot, document->currentMoveData));
  for (int k = 0; k < 3; ++k) {
    const std::string element = "suggestedObject" + std::to_string(k + 1);
    EXPECT_EQ(game_document::FixedElement(snapshot, element.c_str()).attribute("objectName").value(),
              slots[static_cast<std::size_t>(k)]);
  }
}

TEST_F(HexTrayManagerTest, PieceColourIsDrawnFromTheDarkListAndLooksTheSameInBothThemes) {
  engine::GameObject* piece = PutPiece(0, kTriangle);
  engine.Step();
  const Hex* hex = piece->GetComponent<Hex>();
  EXPECT_EQ(hex->DarkColorData.hexColorName, hex->thisBlockColorName);
  EXPECT_EQ(hex->LightColorData.Sprite, hex->DarkColorData.Sprite);
  EXPECT_TRUE(engine::ColorsEqual(hex->LightColorData.SpriteColor, hex->DarkColorData.SpriteColor));
  std::vector<engine::Image*> cells;
  piece->GetChild(0)->GetComponentsInChildren(cells, true);
  ASSERT_EQ(cells.size(), 3u);
  for (engine::Image* cell : cells) {
    EXPECT_EQ(cell->sprite, hex->DarkColorData.Sprite);
    EXPECT_TRUE(engine::ColorsEqual(cell->color, hex->DarkColorData.SpriteColor));
  }
  // The light colours equal the dark ones, so switching the theme must leave the visible colour of
  // the cells unchanged.
  theme->ToggleThemeStatus(false);
  for (engine::Image* cell : cells) EXPECT_TRUE(engine::ColorsEqual(cell->color, hex->DarkColorData.SpriteColor));
  EXPECT_TRUE(engine::ColorsEqual(hex->ObjectDetails.hexSpriteColor, hex->LightColorData.SpriteColor));
}

}  // namespace
}  // namespace game::testing
