/*
 * Plays a whole hex game through the pointer, takes the replay the records store kept of it, and
 * checks what the viewer does with that replay. One scenario opens the viewer from the game-over
 * screen and steps through playback, another exports the replay to disk and reads it back, and the
 * last offers a replay whose result was altered. Each launches with seed 23 and finishes a game
 * before it asks the store for a replay.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/player_prefs.h"
#include "game/records/records_store.h"
#include "records_harness.h"
#include "ui/game_recorder.h"
#include "ui/replay_viewer.h"

namespace app::testing {
namespace {

class ReplayViewerScenario : public RecordsHarness {
 protected:
  [[nodiscard]] static game::ReplayViewer& viewer() { return *game::ReplayViewer::instance; }
  // Flattens the whole settings store into one string, so a single comparison catches an added,
  // removed or changed entry.
  [[nodiscard]] static std::string Stored() {
    std::string all;
    for (const engine::PlayerPrefs::Entry& entry : engine::PlayerPrefs::All())
      all += entry.key + "=" + entry.value + "\n";
    return all;
  }
  void TapControl(const char* name) {
    Tap(*engine().scene().Find(std::string("Canvas/ReplayScreen/ReplayScreen-Content/") + name));
  }
};

TEST_F(ReplayViewerScenario, WatchAgainPlaysTheGameBackAtEachSpeedAndTouchesNothingStored) {
  LaunchAndSettle("hex", 23);
  PlayToTheEnd();
  const rules::Replay kept = game::RecordsStore::Recent(rules::ReplayKind::Hex).at(0);
  const Cells board = FilledCells();
  // The rating prompt lies over the game-over screen, so it is closed before the Watch button is
  // tapped.
  game::RateUsManger::instance->RateUIHide();
  engine().Advance(0.8);
  engine::GameObject* watch = engine().scene().Find("Canvas/GameOver/GameOverUI/Panel/WatchBtn");
  ASSERT_TRUE(watch && watch->activeInHierarchy()) << "the game was kept, so it can be watched";
  // Taken after the prompt is closed and before the tap, so the later comparison covers only the
  // viewing itself.
  const std::string stored = Stored();

  Tap(*watch);
  engine().Advance(0.1);
  ASSERT_TRUE(viewer().shown());
  EXPECT_EQ(viewer().stepsShown(), 0u);
  engine().Advance(game::ReplayViewer::kSecondsPerStep * 3);
  EXPECT_EQ(viewer().stepsShown(), 3u) << "one step every 0.8 s at 1x";
  TapControl("SpeedBtn");
  TapControl("SpeedBtn");
  EXPECT_EQ(viewer().speed(), 4);
  // At 4x, 1.6 seconds play 6.4 seconds' worth of steps: 6.4 / 0.8 = 8, and 3 + 8 = 11.
  engine().Advance(game::ReplayViewer::kSecondsPerStep * 2);
  EXPECT_EQ(viewer().stepsShown(), 11u) << "four steps in the time of one at 4x";
  TapControl("PauseBtn");
  engine().Advance(5.0);
  EXPECT_EQ(viewer().stepsShown(), 11u) << "paused";
  TapControl("StepBtn");
  EXPECT_EQ(viewer().stepsShown(), 12u);
  EXPECT_TRUE(viewer().paused());
  TapControl("PauseBtn");
  // Still at 4x, this is time for four times the recorded steps, so it also shows that playback
  // stops at the last one.
  engine().Advance(game::ReplayViewer::kSecondsPerStep * static_cast<double>(kept.steps.size()));
  EXPECT_EQ(viewer().stepsShown(), kept.steps.size());
  EXPECT_EQ(viewer().session()->position().score, kept.result.score);
  EXPECT_EQ(viewer().session()->position().moves, kept.result.moves);

  TapControl("CloseBtn");
  engine().Advance(0.5);
  EXPECT_FALSE(viewer().shown());
  EXPECT_EQ(Stored(), stored) << "watching changed nothing in the settings store";
  EXPECT_EQ(FilledCells(), board) << "the ended game's board is as it was";
}

TEST_F(ReplayViewerScenario, ExportSavesTheReplayFileAPlayerCanSendAndReadBack) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tessaro-export-" + std::to_string(getpid()));
  setenv("XDG_DOCUMENTS_DIR", folder.c_str(), 1);
  LaunchAndSettle("hex", 23);
  PlayToTheEnd();
  const rules::Replay kept = game::RecordsStore::Recent(rules::ReplayKind::Hex).at(0);
  std::string problem;
  ASSERT_TRUE(viewer().Show(kept, problem)) << problem;
  for (int n = 1; n <= 2; ++n) TapControl("ExportBtn");
  const std::filesystem::path first = folder / "Tessaro" / game::ReplayViewer::FileName(kept);
  // The second export must not replace the first: x.replay is followed by x-2.replay.
  const std::filesystem::path second = folder / "Tessaro" / (first.stem().string() + "-2.replay");
  for (const auto& path : {first, second}) {
    SCOPED_TRACE(path.string());
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const rules::ReplayReading reading = rules::ReadReplay(text);
    ASSERT_TRUE(reading.replay) << reading.error;
    EXPECT_EQ(*reading.replay, kept);
  }
  unsetenv("XDG_DOCUMENTS_DIR");
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

TEST_F(ReplayViewerScenario, AReplayThatDoesNotPlayOutAsRecordedIsRefusedAndNotShown) {
  LaunchAndSettle("hex", 23);
  PlayToTheEnd();
  rules::Replay forged = game::RecordsStore::Recent(rules::ReplayKind::Hex).at(0);
  // Only the claimed score changes; the steps still play out to the old one.
  forged.result.score += 1000;
  std::string problem;
  EXPECT_FALSE(viewer().Show(forged, problem));
  // Searching back from position 0 can match only there, so this tests how the message begins.
  EXPECT_EQ(problem.rfind("playing it gives score ", 0), 0u) << problem;
  EXPECT_FALSE(viewer().shown());
}

}  // namespace
}  // namespace app::testing
