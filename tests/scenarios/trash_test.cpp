/*
 * Plays the trash through a whole session: a piece is put in the tray and thrown, then the gauge,
 * the saved count and the board's own bookkeeping are read back. A throw adds 5 and the trash is
 * full at 10, after which pieces return to their slot until an advertisement watched to the end
 * empties it. The last test holds a throw apart from a placement: it changes no move count, bomb
 * countdown, score or snapshot.
 */
#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "services/ads/house_ad_panel.h"
#include "session_harness.h"

namespace app::testing {
namespace {

class TrashScenario : public SessionHarness {};

TEST_F(TrashScenario, TwoThrowsFillTheTrashAndAThirdDropReturnsThePiece) {
  LaunchAndSettle("hex");
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    engine::GameObject* thrown = PutPiece(0, "Piece-Arch");
    Throw(0);
    EXPECT_EQ(trash().trashNum, 5 * n);
    EXPECT_FLOAT_EQ(trash().trash->value(), 0.5f * static_cast<float>(n));
    EXPECT_EQ(document().FixedValue("trashNum", "trashNum"), std::to_string(5 * n));
    EXPECT_NE(PieceIn(0), thrown) << "the piece left the tray";
  }
  engine::GameObject* kept = PutPiece(0, "Piece-Arch");
  Throw(0);
  // Gives the refused piece time to travel back before its slot and position are read.
  engine().Advance(0.5);
  EXPECT_EQ(PieceIn(0), kept) << "a full trash takes nothing: the piece is back in its slot";
  EXPECT_EQ(trash().trashNum, 10);
  EXPECT_FLOAT_EQ(kept->transform().anchoredPosition().y, -60.f) << "at its rest place";
}

TEST_F(TrashScenario, AFullTrashIsEmptiedByTheAdvertisementItsButtonShows) {
  LaunchAndSettle("hex");
  Tap(*TrashButton());
  engine().Advance(3.0);
  ASSERT_TRUE(game::HouseAdPanel::instance);
  EXPECT_FALSE(game::HouseAdPanel::instance->isShowing()) << "an empty trash asks for nothing";
  for (int n = 0; n < 2; ++n) {
    PutPiece(0, "Piece-Arch");
    Throw(0);
  }
  ASSERT_EQ(trash().trashNum, 10);
  EXPECT_TRUE(trash().trashvideoImg->activeSelf()) << "an advertisement is ready: the button offers it";
  Tap(*TrashButton());
  engine().Step();
  ASSERT_TRUE(game::HouseAdPanel::instance->isShowing());
  // Six seconds outlast the advertisement, so the trash is emptied while the panel is still open;
  // the close button is tapped only afterwards.
  engine().Advance(6.0);
  EXPECT_EQ(trash().trashNum, 0);
  EXPECT_FLOAT_EQ(trash().trash->value(), 0.f);
  EXPECT_EQ(document().FixedValue("trashNum", "trashNum"), "0");
  Tap(*game::HouseAdPanel::instance->closeButton->gameObject());
  engine().Advance(1.0);
  ASSERT_FALSE(game::HouseAdPanel::instance->isShowing());
  PutPiece(0, "Piece-Arch");
  Throw(0);
  EXPECT_EQ(trash().trashNum, 5) << "the trash takes pieces again";
}

TEST_F(TrashScenario, AThrowIsNoPlacement) {
  LaunchAndSettle("bomb");
  const std::vector<Cell> cells = QuietCells();
  // Five placements bring the first bomb. The values to compare are read half a second later, once
  // the move save has run, or that save would look like an effect of the throw.
  for (int p = 1; p <= 5; ++p) PlaceDot(cells[p - 1].first, cells[p - 1].second);
  engine().Advance(0.5);
  ASSERT_EQ(controller().bombPlacingDetails.size(), 1u);
  const int countdown = controller().bombPlacingDetails[0].counter;
  const std::string last = document().lastMoveData;
  const std::string current = document().currentMoveData;
  const int score = controller().Score;

  PutPiece(1, "Piece-Arch");
  Throw(1);
  engine().Advance(0.5);

  EXPECT_EQ(trash().trashNum, 5);
  EXPECT_EQ(controller().TotalMoves, 5);
  EXPECT_EQ(controller().bombPlacingDetails[0].counter, countdown) << "no countdown";
  EXPECT_EQ(controller().bombPlacingDetails.size(), 1u);
  EXPECT_EQ(controller().Score, score);
  EXPECT_EQ(document().lastMoveData, last) << "no move save";
  EXPECT_EQ(document().currentMoveData, current);
}

}  // namespace
}  // namespace app::testing
