// The trash button and the rewarded advertisement that empties a full gauge.
#include <gtest/gtest.h>

#include "../../services/ads/ad_scene.h"

namespace game::testing {
namespace {

// Offers and LooksPlain are not opposites: each needs both images and the colour to agree, so a
// button switched halfway fails both.
class TrashAdTest : public AdScene {
 protected:
  TrashAdTest() = default;
  explicit TrashAdTest(const std::string& fill) : AdScene(fill) {}

  [[nodiscard]] bool Offers() const {
    return trash->trashvideoImg->activeSelf() && !trash->trashImg->activeSelf() &&
           engine::ColorsEqual(trash->colorImage->color, trash->colorBlue);
  }
  [[nodiscard]] bool LooksPlain() const {
    return !trash->trashvideoImg->activeSelf() && trash->trashImg->activeSelf() &&
           engine::ColorsEqual(trash->colorImage->color, trash->colorRed);
  }
};

class TrashWithoutAdsTest : public TrashAdTest {
 protected:
  TrashWithoutAdsTest() : TrashAdTest("none") {}
};

TEST_F(TrashAdTest, TheButtonOffersTheAdvertisementOnlyForAFullGaugeWhenOneIsReady) {
  FillTrash();
  EXPECT_TRUE(LooksPlain()) << "nothing was ready when the gauge filled";
  engine.Advance(5.0);
  ASSERT_TRUE(rad->readyToShow());
  EXPECT_TRUE(LooksPlain()) << "the look changes only when the gauge is set";
  // The look is worked out when the slider is set, so an advertisement that became ready after the
  // gauge filled shows only once the full value is set again.
  trash->SetSlider(10);
  EXPECT_TRUE(Offers());
  trash->trashNum = 5;
  trash->SetSlider(5);
  EXPECT_TRUE(LooksPlain());
}

TEST_F(TrashAdTest, PressingAFullTrashShowsTheAdvertisementAndItsRewardEmptiesTheGauge) {
  PutPiece(0, kDot);
  engine.Step();
  Throw(0);
  // Waiting between the two throws has an advertisement ready before the gauge reaches 10, so the
  // second throw itself brings up the offer without an extra SetSlider.
  engine.Advance(5.0);
  ASSERT_TRUE(rad->readyToShow());
  trash->TrashClear();
  EXPECT_FALSE(panel->isShowing()) << "a half gauge asks for nothing";

  PutPiece(0, kDot);
  engine.Step();
  Throw(0);
  ASSERT_EQ(trash->trashNum, 10);
  EXPECT_TRUE(Offers());
  trash->TrashClear();
  ASSERT_TRUE(panel->isShowing());
  engine.Advance(5.2);
  // Asserted before the gauge, so a showing that has not finished is not mistaken for a reward
  // that failed to empty it.
  ASSERT_TRUE(panel->watched());
  EXPECT_EQ(trash->trashNum, 0);
  EXPECT_FLOAT_EQ(trash->trash->value(), 0.f);
  EXPECT_EQ(document->FixedValue("trashNum", "trashNum"), "0");
  EXPECT_TRUE(LooksPlain());
}

TEST_F(TrashWithoutAdsTest, AFullTrashWithNothingReadyStaysFull) {
  FillTrash();
  engine.Advance(5.0);
  // The same refresh that brings up the offer in the other fixture; here the button stays plain
  // because nothing is ready.
  trash->SetSlider(10);
  EXPECT_TRUE(LooksPlain());
  trash->TrashClear();
  engine.Advance(1.0);
  EXPECT_FALSE(panel->isShowing());
  EXPECT_EQ(trash->trashNum, 10);
}

}  // namespace
}  // namespace game::testing
