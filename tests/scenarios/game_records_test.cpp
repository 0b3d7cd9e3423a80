#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/records/records_store.h"
#include "records_harness.h"
#include "rules/replay_player.h"
#include "ui/game_recorder.h"

namespace app::testing {
namespace {

using rules::ReplayKind;

class GameRecordsScenario : public RecordsHarness, public ::testing::WithParamInterface<const char*> {};

// The first game of a launch and the one Retry opens after it (its seed's source then stands
// further on) are both kept, each with a replay the rules play to the screen's end.
TEST_P(GameRecordsScenario, EveryFinishedGameIsKeptWithAReplayThatPlaysToTheSameEnd) {
  const std::string mode = GetParam();
  LaunchAndSettle(mode, 23);
  std::vector<rules::ReplayResult> shown;
  for (int game = 0; game < 2; ++game) {
    SCOPED_TRACE(game);
    if (game > 0) Retry();
    PlayToTheEnd();
    shown.push_back({controller().Score, 0, controller().TotalMoves});
  }
  const ReplayKind kind = mode == "bomb" ? ReplayKind::Bomb : mode == "timer" ? ReplayKind::Timer : ReplayKind::Hex;
  const std::vector<rules::Replay> kept = game::RecordsStore::Recent(kind);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[1].draws, 0u) << "the launch's first game";
  EXPECT_GT(kept[0].draws, 0u) << "the game after it";
  for (std::size_t i = 0; i < kept.size(); ++i) {
    SCOPED_TRACE(i);
    const rules::ReplayResult& screen = shown[kept.size() - 1 - i];
    EXPECT_EQ(kept[i].result.score, screen.score);
    EXPECT_EQ(kept[i].result.moves, screen.moves);
    EXPECT_GT(kept[i].result.moves, 3);
    const rules::ReplayCheck check = rules::CheckReplay(game::GameRecorder::SceneSetup(), kept[i]);
    EXPECT_TRUE(check.valid) << check.problem;
  }
  EXPECT_EQ(game::RecordsStore::Best(kind).size(), 2u);
  EXPECT_GE(game::RecordsStore::Best(kind)[0].result.score, game::RecordsStore::Best(kind)[1].result.score);
}

INSTANTIATE_TEST_SUITE_P(Modes, GameRecordsScenario, ::testing::Values("hex", "bomb", "timer"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(RecordsHarness, AResumedGameIsNotRecordedAndLeavesTheRecordsAsTheyWere) {
  LaunchAndSettle("hex", 23);
  ASSERT_EQ(Place(0, 4, 4), DropResult::Placed);
  engine().Advance(0.5);
  Quit();
  LaunchAndSettle(std::nullopt, 23);
  ASSERT_TRUE(GameScreenShown()) << "the stored game resumed";
  PlayToTheEnd();
  EXPECT_TRUE(game::RecordsStore::Recent(ReplayKind::Hex).empty());
  EXPECT_TRUE(game::RecordsStore::Best(ReplayKind::Hex).empty());
}

}  // namespace
}  // namespace app::testing
