// What a player earned survives the ways a session can end early: quitting during the score's
// count-up, a board restored with no move left, the display going away.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <pugixml.hpp>

#include "engine/core/engine.h"
#include "engine/platform/player_prefs.h"
#include "game/board/game_play.h"
#include "game/state/game_document.h"
#include "session_harness.h"
#include "ui/save_notice.h"

namespace app::testing {
namespace {

class ProgressKeptScenario : public SessionHarness {
 protected:
  void WaitForTheRestore() { engine().Advance(1.0); }
};

TEST_F(ProgressKeptScenario, TheBestScoreIsStoredWithTheMoveThatEarnedIt) {
  LaunchAndSettle("hex");
  ASSERT_EQ(engine::PlayerPrefs::GetInt("bestscore_hex", -1), -1);
  PlaceDot(4, 4);
  // The label is still counting up: the store already holds the points.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("bestscore_hex", -1), controller().Score);
  EXPECT_GT(controller().Score, 0);
  // A larger best written meanwhile (by another game) is never lowered.
  engine::PlayerPrefs::SetInt("bestscore_hex", 500);
  PlaceDot(2, 3);
  engine().Advance(1.0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("bestscore_hex", -1), 500);
}

// The resume check opens the game a frame before the board restores it: leaving in that
// frame must not store the game as it is then (score 0, which the next launch discards).
TEST_F(ProgressKeptScenario, LeavingBeforeTheBoardIsRestoredKeepsTheStoredGame) {
  LaunchAndSettle("hex");
  PlaceDot(4, 4);
  engine().Advance(0.5);
  LoseFocus();
  Quit();
  const std::string stored = engine::PlayerPrefs::GetString("TessaroGameData", "");
  ASSERT_FALSE(stored.empty());

  Launch(std::nullopt);
  for (int frame = 0; frame < 120 && !document().PlayFromLastStatus; ++frame) engine().Step();
  ASSERT_TRUE(document().PlayFromLastStatus) << "the resume check ran";
  Quit();
  EXPECT_EQ(engine::PlayerPrefs::GetString("TessaroGameData", ""), stored);
  Launch(std::nullopt);
  WaitForTheRestore();
  EXPECT_TRUE(GameScreenShown()) << "and it resumes";
  EXPECT_EQ(controller().Score, 10);
}

TEST_F(ProgressKeptScenario, AResumedBoardWithNoMoveLeftEndsAtOnce) {
  LaunchAndSettle("hex");
  PlaceDot(4, 4);
  engine().Advance(0.5);
  LoseFocus();
  Quit();
  // Every cell filled with the placed piece's look: nothing of any tray fits.
  pugi::xml_document stored;
  ASSERT_TRUE(game::game_document::Parse(stored, engine::PlayerPrefs::GetString("TessaroGameData", "")));
  const pugi::xml_node placed = game::game_document::Entry(stored, "hex", 4, 4);
  ASSERT_TRUE(placed);
  for (pugi::xml_node hex = stored.document_element().child("hex"); hex; hex = hex.next_sibling("hex")) {
    hex.remove_child("color");
    hex.remove_child("sprite");
    hex.append_copy(placed.child("color"));
    hex.append_copy(placed.child("sprite"));
  }
  engine::PlayerPrefs::SetString("TessaroGameData", game::game_document::Text(stored));

  Launch(std::nullopt);
  WaitForTheRestore();
  ASSERT_TRUE(GameScreenShown());
  EXPECT_EQ(FilledCells().size(), board().HexList.size()) << "the forged board came back";
  EXPECT_TRUE(controller().HasGameEnded());
  engine().Advance(4.0);
  EXPECT_TRUE(GameOverShown());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("TessaroGameData")) << "an ended game is not resumed again";
}

// The display connection breaks under a game in play (an X server that ended): the game is
// saved to the store file before the process ends.
TEST_F(ProgressKeptScenario, LosingTheDisplaySavesTheGameFirst) {
  // The ending process is this test run again from the start (threads and fork do not mix);
  // it finds the folder this run made through the environment it inherits.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  constexpr const char* kFolderVariable = "TESSARO_TEST_DISPLAY_LOSS_FOLDER";
  std::string folder;
  if (const char* inherited = std::getenv(kFolderVariable)) {
    folder = inherited;
  } else {
    folder = ::testing::TempDir() + "display-loss-XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    setenv(kFolderVariable, folder.c_str(), 1);
  }
  const std::string store = folder + "/playerprefs.db";
  ASSERT_TRUE(engine::PlayerPrefs::Open(store));
  LaunchAndSettle("hex");
  PlaceDot(4, 4);
  engine().Advance(0.5);
  const int score = controller().Score;
  ASSERT_GT(score, 0);
  EXPECT_EXIT(engine::Engine::LeaveWithoutDisplay(), ::testing::ExitedWithCode(1), "display is lost");

  // This process leaves without touching the file: only what the ended one wrote is there.
  engine::PlayerPrefs::UseMemory();
  Quit();
  ASSERT_TRUE(engine::PlayerPrefs::Open(store));
  pugi::xml_document stored;
  ASSERT_TRUE(game::game_document::Parse(stored, engine::PlayerPrefs::GetString("TessaroGameData", "")));
  EXPECT_EQ(game::game_document::FixedElement(stored, "currentScore").attribute("score").as_int(), score);
  engine::PlayerPrefs::UseMemory();
  unsetenv(kFolderVariable);
  std::filesystem::remove_all(folder);
}

class SaveNoticeScenario : public ProgressKeptScenario {
 protected:
  void SetUp() override {
    root = ::testing::TempDir() + "notice-XXXXXX";
    ASSERT_NE(mkdtemp(root.data()), nullptr);
  }
  void TearDown() override {
    Quit();
    engine::PlayerPrefs::UseMemory();
    std::filesystem::remove_all(root);
  }
  [[nodiscard]] engine::GameObject* Banner() const { return engine().scene().Find("NoticeCanvas/SaveNotice"); }
  [[nodiscard]] game::SaveNotice& Notice() const {
    return *engine().scene().Find("NoticeCanvas")->GetComponent<game::SaveNotice>();
  }
  // A file where the store's folder should be: nothing can be opened or written there.
  void BlockTheFolder() { std::ofstream(root + "/data") << "in the way"; }

  std::string root;
};

TEST_F(SaveNoticeScenario, AStoreThatCannotOpenIsToldOnceOnScreenAndTriedAgainAtTheNextSave) {
  BlockTheFolder();
  EXPECT_FALSE(engine::PlayerPrefs::Open(root + "/data/playerprefs.db"));
  LaunchAndSettle("hex");
  ASSERT_NE(Banner(), nullptr);
  EXPECT_TRUE(Banner()->activeInHierarchy());
  EXPECT_EQ(Banner()->Find("Text")->GetComponent<engine::Text>()->text,
            "Progress cannot be saved until the game's data folder is fixed.");
  engine().Advance(game::SaveNotice::kShowSeconds);
  EXPECT_FALSE(Banner()->activeInHierarchy()) << "for a few seconds";

  PlaceDot(4, 4);
  LoseFocus();
  engine().Advance(1.0);
  EXPECT_EQ(Notice().timesShown(), 1) << "once a launch";
  std::filesystem::remove(root + "/data");
  LoseFocus();
  EXPECT_FALSE(engine::PlayerPrefs::savingFails());
  engine::PlayerPrefs::Close();
  ASSERT_TRUE(engine::PlayerPrefs::Open(root + "/data/playerprefs.db"));
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("TessaroGameData")) << "the game reached the file at the save";
}

TEST_F(SaveNoticeScenario, WritesThatStartFailingMidGameAreToldAtTheNextFrame) {
  ASSERT_TRUE(engine::PlayerPrefs::Open(root + "/data/playerprefs.db"));
  LaunchAndSettle("hex");
  EXPECT_FALSE(Banner()->activeInHierarchy());
  std::filesystem::rename(root + "/data", root + "/away");
  BlockTheFolder();
  PlaceDot(4, 4);
  engine().Step();
  EXPECT_TRUE(Banner()->activeInHierarchy());
  EXPECT_EQ(Notice().timesShown(), 1);
}

}  // namespace
}  // namespace app::testing
