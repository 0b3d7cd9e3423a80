/*
 * Plays whole games through the scene and compares what the records store keeps with what the
 * screen showed. Each test launches with a fixed seed, plays to the end and only then reads the
 * stored lists. The checks cover three paths: a kept replay run again by the rules, a resumed game
 * whose moves are gone and so leaves no record, and the records screen, which lists the stored
 * games and opens one in the replay viewer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/records/records_store.h"
#include "records_harness.h"
#include "rules/replay_player.h"
#include "ui/game_recorder.h"
#include "ui/rate_us_manger.h"
#include "ui/records_screen.h"
#include "ui/replay_viewer.h"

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
    // Read before Retry starts the next game over these counters. The middle field stays 0 because
    // only score and moves are compared below.
    shown.push_back({controller().Score, 0, controller().TotalMoves});
  }
  const ReplayKind kind = mode == "bomb" ? ReplayKind::Bomb : mode == "timer" ? ReplayKind::Timer : ReplayKind::Hex;
  const std::vector<rules::Replay> kept = game::RecordsStore::Recent(kind);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[1].draws, 0u) << "the launch's first game";
  EXPECT_GT(kept[0].draws, 0u) << "the game after it";
  for (std::size_t i = 0; i < kept.size(); ++i) {
    SCOPED_TRACE(i);
    // The store gives the newest game first while shown is in playing order, so the index is
    // mirrored: with two games, kept[0] is compared with shown[1] and kept[1] with shown[0].
    const rules::ReplayResult& screen = shown[kept.size() - 1 - i];
    EXPECT_EQ(kept[i].result.score, screen.score);
    EXPECT_EQ(kept[i].result.moves, screen.moves);
    EXPECT_GT(kept[i].result.moves, 3);
    const rules::ReplayCheck check = rules::CheckReplay(game::GameRecorder::SceneSetup(), kept[i]);
    EXPECT_TRUE(check.valid) << check.problem;
  }
  EXPECT_EQ(game::RecordsStore::Best(kind).size(), 2u);
  // Unlike Recent, which goes by time, this list is ordered by score, highest first; equal scores
  // are allowed.
  EXPECT_GE(game::RecordsStore::Best(kind)[0].result.score, game::RecordsStore::Best(kind)[1].result.score);
}

INSTANTIATE_TEST_SUITE_P(Modes, GameRecordsScenario, ::testing::Values("hex", "bomb", "timer"),
                         [](const auto& info) { return std::string(info.param); });

// Stored by an earlier version, the game has no moves beside it: it cannot be proven.
TEST_F(RecordsHarness, AGameResumedWithoutItsMovesIsNotRecordedAndLeavesTheRecordsAsTheyWere) {
  LaunchAndSettle("hex", 23);
  ASSERT_EQ(Place(0, 4, 4), DropResult::Placed);
  engine().Advance(0.5);
  Quit();
  // The moves are removed only after the quit, so the closing game cannot write them back. The
  // stored game itself stays and can still be resumed.
  engine::PlayerPrefs::DeleteKey(game::GameRecorder::kRunningKey);
  // No mode is named, so a game on the screen after this launch comes from the store.
  LaunchAndSettle(std::nullopt, 23);
  ASSERT_TRUE(GameScreenShown()) << "the stored game resumed";
  PlayToTheEnd();
  EXPECT_TRUE(game::RecordsStore::Recent(ReplayKind::Hex).empty());
  EXPECT_TRUE(game::RecordsStore::Best(ReplayKind::Hex).empty());
}

TEST_F(RecordsHarness, TheRecordsScreenListsTheBestGamesOfEachKindAndWatchesOne) {
  LaunchAndSettle("hex", 23);
  PlayToTheEnd();
  Retry();
  PlayToTheEnd();
  game::RateUsManger::instance->RateUIHide();
  engine().Advance(0.8);
  Tap(*engine().scene().Find("Canvas/GameOver/GameOverUI/Panel/RecordsBtn"));
  engine().Advance(0.8);
  game::RecordsScreen& screen = *game::RecordsScreen::instance;
  ASSERT_TRUE(screen.MainUI->activeInHierarchy());
  EXPECT_EQ(screen.page(), ReplayKind::Hex) << "the page of the game played last";
  const std::vector<rules::Replay> best = game::RecordsStore::Best(ReplayKind::Hex);
  ASSERT_EQ(best.size(), 2u);
  // Two games were played, so rows 0 and 1 are filled and the remaining rows must be switched off;
  // their texts are not read.
  for (std::size_t i = 0; i < game::RecordsScreen::kRows; ++i) {
    SCOPED_TRACE(i);
    const game::RecordsScreen::Row& row = screen.rows[i];
    ASSERT_EQ(row.root->activeSelf(), i < best.size());
    if (i >= best.size()) continue;
    EXPECT_EQ(row.score->text, std::to_string(best[i].result.score));
    EXPECT_EQ(row.detail->text,
              "Lines: " + std::to_string(best[i].result.lines) + " · moves: " + std::to_string(best[i].result.moves));
    EXPECT_EQ(row.date->text, rules::FormatDate(best[i].played));
  }
  EXPECT_FALSE(screen.emptyNote->gameObject()->activeSelf());

  // Row names in the scene count from 1, so Row-2 is rows[1] and must open best[1].
  Tap(*engine().scene().Find("Canvas/Records-Screen/MainUI/WindowUI/Row-2/WatchBtn"));
  engine().Advance(0.1);
  ASSERT_TRUE(game::ReplayViewer::instance->shown());
  EXPECT_EQ(game::ReplayViewer::instance->stepCount(), best[1].steps.size()) << "the second row's game";
  game::ReplayViewer::instance->Close();

  screen.NextPage(1);
  EXPECT_EQ(screen.page(), ReplayKind::Bomb);
  EXPECT_TRUE(screen.emptyNote->gameObject()->activeSelf());
  EXPECT_FALSE(screen.rows[0].root->activeSelf());
  // From Bomb, one step back is Hex and the second passes the first page to reach the last one,
  // Daily.
  screen.NextPage(-2);
  EXPECT_EQ(screen.page(), ReplayKind::Daily) << "the pages wrap round";
}

}  // namespace
}  // namespace app::testing
