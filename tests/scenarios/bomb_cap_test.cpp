#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "session_harness.h"

namespace app::testing {
namespace {

class BombCapScenario : public SessionHarness {
 protected:
  /// A bomb game with a score (so that it can be resumed), the quiet cells filled and
  /// `bombs` bombs on them.
  void StartWithBombs(int bombs) {
    LaunchAndSettle("bomb");
    PlaceDot(2, 4);
    for (const Cell& cell : QuietCells()) Fill(cell.first, cell.second);
    controller().TotalMoves = 5;
    for (int i = 0; i < bombs; ++i) controller().PlaceBomb();
    ASSERT_EQ(static_cast<int>(controller().bombPlacingDetails.size()), bombs);
  }
  [[nodiscard]] int BombEntries() const {
    int entries = 0;
    for ([[maybe_unused]] pugi::xml_node bomb : document().GameDoc.document_element().children("bomb")) ++entries;
    return entries;
  }
};

TEST_F(BombCapScenario, ADuePlacementAddsBombsOnlyUpToTen) {
  struct Case {
    int bombs;
    int placement;
    int added;
  };
  // One bomb is due after placement 5, two after 55, three after 105.
  const Case cases[] = {{10, 5, 0}, {10, 55, 0}, {10, 105, 0}, {9, 5, 1}, {9, 55, 1}, {8, 105, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.bombs << " bombs, placement " << c.placement);
    StartWithBombs(c.bombs);
    controller().TotalMoves = c.placement - 1;
    PlaceDot(0, 4);
    EXPECT_EQ(controller().TotalMoves, c.placement);
    EXPECT_EQ(static_cast<int>(controller().bombPlacingDetails.size()), c.bombs + c.added);
    EXPECT_EQ(BombEntries(), c.bombs + c.added);
    EXPECT_TRUE(controller().IsGameInPlay());
    Quit();
    engine::PlayerPrefs::DeleteAll();
  }
}

// A resumed game counts its placements from 0 again while its bombs stay on the board.
TEST_F(BombCapScenario, AResumedGameWithTenBombsGetsNoEleventh) {
  StartWithBombs(10);
  engine().Advance(0.5);
  LoseFocus();
  Quit();

  Launch(std::nullopt);
  engine().Advance(1.0);
  ASSERT_EQ(game::GamePlay::GamePlayMode, game::GameMode::bomb);
  ASSERT_EQ(controller().bombPlacingDetails.size(), 10u);
  ASSERT_EQ(controller().TotalMoves, 0);
  // Every bomb counts at least 6, so five placements set none off.
  for (const Cell& cell : {Cell{0, 4}, Cell{0, 5}, Cell{0, 6}, Cell{1, 3}, Cell{1, 4}}) {
    PlaceDot(cell.first, cell.second);
  }
  EXPECT_EQ(controller().TotalMoves, 5);
  EXPECT_EQ(controller().bombPlacingDetails.size(), 10u);
  EXPECT_EQ(BombEntries(), 10);
  EXPECT_TRUE(controller().IsGameInPlay());
}

}  // namespace
}  // namespace app::testing
