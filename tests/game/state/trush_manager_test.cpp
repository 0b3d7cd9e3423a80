/*
 * Drags tray pieces onto the trash button and checks the effect on the gauge, the tray, the saved
 * document, the sound and the burst. Throw plays the whole gesture through the pointer helpers, so
 * the checks see what a player's drag would cause. An accepted throw adds 5 and the gauge is full
 * at 10, so two throws fit and a third is refused.
 */
#include "game/state/trush_manager.h"

#include <gtest/gtest.h>

#include "../../common/scene_game_test.h"
#include "engine/ui/slider.h"

namespace game::testing {
namespace {

/// The game with the scene's trash button beside the tray.
class TrashTest : public SceneGameTest {
 protected:
  void SetUp() override { StartGame(); }

  [[nodiscard]] engine::Vector2 TrashCentre() const { return trash->gameObject()->transform().position().xy(); }
  void Throw(int k) {
    PickUp(k);
    // The pointer hovers 20 units to the right of the centre first, so the release comes after a
    // move near the button.
    HoverAt(TrashCentre() + engine::Vector2{20.f, 0.f});
    ReleaseAt(TrashCentre());
  }
};

TEST_F(TrashTest, TwoThrowsFillTheGaugeAndAThirdDropReturnsThePiece) {
  // With this mode a single throw is enough to refill the tray, which is why the loop can expect a
  // full tray after each round.
  controller->upcomingHexFillMode = UpcomingHexFillModeHex::AddNewOnAnyUse;
  const int scoreBefore = controller->Score;
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    engine::GameObject* thrown = PutPiece(0, kTriangle);
    // Remembered before the throw, because the refill moves the piece from slot 1 into slot 0.
    engine::GameObject* second = PieceIn(1);
    engine.Step();
    // Taken just before the throw, so the difference below counts this throw's sound alone.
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
    EXPECT_EQ(source->lastClipName(), app::asset_names::kPlace);
    ASSERT_TRUE(effects->NewPS);
    EXPECT_EQ(effects->NewPS->transform().position().xy(), trash->trash->transform().position().xy())
        << "the burst plays at the gauge";
    EXPECT_EQ(effects->isTrash, 0);
  }
  engine::GameObject* refused = PutPiece(0, kDot);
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
  // With slots 1 and 2 emptied, throwing the piece in slot 0 leaves nothing in the tray, which is
  // the case that refills all three slots.
  EmptySlot(1);
  EmptySlot(2);
  Throw(0);
  for (int k = 0; k < 3; ++k) EXPECT_NE(PieceIn(k), nullptr) << k;
  // The count returns to zero so the next throw starts from an empty count. The tray now holds
  // three pieces, so losing one leaves slot 1 empty and brings no refill.
  trash->trashNum = 0;
  Throw(1);
  EXPECT_EQ(PieceIn(1), nullptr);
  EXPECT_NE(PieceIn(0), nullptr);
}

TEST_F(TrashTest, RestartEmptiesTheGauge) {
  Throw(0);
  ASSERT_EQ(trash->trashNum, 5);
  // Only the tray manager is asked to reset, so this also shows that its reset reaches the gauge
  // and the score.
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
