#include "game/state/trush_manager.h"

#include <gtest/gtest.h>

#include "../game_fixture.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/ui/slider.h"

namespace game::testing {
namespace {

/// The game with the trash button beside the tray and its gauge above it.
class TrashTest : public GameFixture {
 protected:
  TrashTest() {
    engine::GameObject* button = gameArea->CreateChild("TrashBtn");
    button->transform().Place({0.5f, 0.5f}, {420.f, -300.f}, {160.f, 160.f});
    button->AddComponent<engine::Image>()->raycastTarget = false;
    button->AddComponent<engine::BoxCollider2D>()->size = {160.f, 160.f};
    engine::GameObject* gauge = gameArea->CreateChild("TrashGauge");
    gauge->transform().Place({0.5f, 0.5f}, {420.f, -180.f}, {160.f, 30.f});
    trash = gauge->AddComponent<TrushManager>();
    trash->trash = gauge->AddComponent<engine::Slider>();
    trash->trashImg = button->CreateChild("Normal");
    trash->trashvideoImg = button->CreateChild("Video");
    trash->colorImage = button->GetComponent<engine::Image>();
    StartGame();
  }

  [[nodiscard]] engine::Vector2 TrashCentre() const { return {420.f, -300.f}; }
  void Throw(int k) {
    Inject(engine::PointerEvent::Phase::Down, SlotCenter(k));
    engine.Step();
    HoverAt(TrashCentre() + engine::Vector2{20.f, 0.f});
    ReleaseAt(TrashCentre());
  }

  TrushManager* trash = nullptr;
};

TEST_F(TrashTest, TwoThrowsFillTheGaugeAndAThirdDropReturnsThePiece) {
  const int scoreBefore = controller->Score;
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    engine::GameObject* thrown = PutPiece(0, "Triangle");
    engine::GameObject* second = PieceIn(1);
    engine.Step();
    const int plays = source->playCount();
    Throw(0);
    EXPECT_EQ(trash->trashNum, 5 * n);
    EXPECT_FLOAT_EQ(trash->trash->value(), 0.5f * static_cast<float>(n));
    EXPECT_EQ(document->FixedValue("trashNum", "trashNum"), std::to_string(5 * n));
    // Pooled, unless the refill drew the same template and took it straight back.
    EXPECT_TRUE(thrown->parent() == recover->HexsPool.get() || thrown == PieceIn(2));
    EXPECT_EQ(PieceIn(0), second) << "the tray refilled as after a placement";
    EXPECT_NE(PieceIn(2), nullptr);
    EXPECT_FALSE(controller->hexSelected);
    EXPECT_FALSE(controller->SelectedObject);
    EXPECT_EQ(source->playCount() - plays, 1);
    EXPECT_EQ(source->lastClipName(), "place");
    ASSERT_TRUE(effects->NewPS);
    EXPECT_EQ(effects->NewPS->transform().position().xy(), trash->trash->transform().position().xy())
        << "the burst plays at the gauge";
    EXPECT_EQ(effects->isTrash, 0);
  }
  engine::GameObject* refused = PutPiece(0, "Single");
  Throw(0);
  EXPECT_EQ(trash->trashNum, 10);
  EXPECT_EQ(refused->parent(), Slot(0));
  EXPECT_EQ(refused->transform().anchoredPosition(), (engine::Vector2{0.f, -60.f}));
  EXPECT_TRUE(controller->hexSelected) << "a refused drop keeps the piece selected";
  EXPECT_EQ(controller->Score, scoreBefore);
  EXPECT_EQ(controller->TotalMoves, 0) << "a throw is not a placement";
  EXPECT_TRUE(trash->trashImg->activeSelf()) << "without adverts the gauge never offers one";
  EXPECT_FALSE(trash->trashvideoImg->activeSelf());
  EXPECT_EQ(trash->colorImage->color, trash->colorRed);
}

TEST_F(TrashTest, ThrowInAllEmptyModeRefillsOnlyWhenTheLastPieceGoes) {
  controller->upcomingHexFillMode = UpcomingHexFillModeHex::AddNewOnAllEmpty;
  EmptySlot(1);
  EmptySlot(2);
  Throw(0);
  for (int k = 0; k < 3; ++k) EXPECT_NE(PieceIn(k), nullptr) << k;
  trash->trashNum = 0;
  Throw(1);
  EXPECT_EQ(PieceIn(1), nullptr);
  EXPECT_NE(PieceIn(0), nullptr);
}

TEST_F(TrashTest, RestartEmptiesTheGauge) {
  Throw(0);
  ASSERT_EQ(trash->trashNum, 5);
  trayManager->ResetGame();
  EXPECT_EQ(trash->trashNum, 0);
  EXPECT_FLOAT_EQ(trash->trash->value(), 0.f);
  EXPECT_EQ(controller->Score, 0);
  EXPECT_EQ(scoreText->text, "0");
  engine.Advance(0.6);
  for (int k = 0; k < 3; ++k) EXPECT_NE(PieceIn(k), nullptr) << "the tray refills half a second later";
}

}  // namespace
}  // namespace game::testing
