/*
 * Plays script commands against a headless scene and checks the game state they leave. The fixture
 * builds the scene, then registers the commands with a runner that drives the engine's virtual
 * backend. Each test opens a mode and advances a second so that board and tray are filled, then
 * reads the outcome through the static `instance` pointers.
 */
#include "app/scene/game_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/scene/game_scene.h"
#include "engine/core/engine.h"
#include "engine/engine_factory.h"
#include "engine/platform/player_prefs.h"
#include "game/board/game_play.h"
#include "game/board/hex.h"
#include "game/board/hex_manager.h"
#include "game/board/hex_tray_manager.h"

namespace app {
namespace {

class GameCommandsTest : public ::testing::Test {
 protected:
  // The in-memory store is chosen and emptied before the scene is built, so no saved setting or
  // game can reach it. The cast to VirtualBackend is unchecked and relies on the headless option
  // above.
  GameCommandsTest()
      : engineOwner_(engine::CreateEngine(
            {.headless = true, .size = {1080, 1920}, .seed = 3, .silentAudio = true, .render = false})),
        engine_(*engineOwner_) {
    engine::PlayerPrefs::UseMemory();
    engine::PlayerPrefs::DeleteAll();
    BuildGameScene(engine_.scene(), {.music = false});
    runner_ = std::make_unique<ScriptRunner>(engine_, static_cast<engine::VirtualBackend&>(engine_.backend()));
    RegisterGameScriptCommands(grammar_, *runner_);
  }

  // False from either stage: a text that does not parse is never run, and `error` then holds the
  // parser's message instead of the runner's.
  bool Run(const std::string& text, std::string& error) {
    auto script = Script::Parse(text, grammar_, error);
    return script && runner_->Run(*script, error);
  }

  // Declared first because `engine_` is bound by dereferencing it, and so destroyed last, after
  // the runner that works on the engine.
  std::unique_ptr<engine::Engine> engineOwner_;
  engine::Engine& engine_;
  std::unique_ptr<ScriptRunner> runner_;
  ScriptGrammar grammar_;
};

TEST_F(GameCommandsTest, StartingAModeOpensTheGameScreenWithAFullTray) {
  game::GamePlay* controller = game::GamePlay::instance;
  ASSERT_NE(controller, nullptr);
  EXPECT_FALSE(controller->GameUI->activeSelf()) << "hidden until a game opens";
  std::string error;
  EXPECT_FALSE(StartModeFromCommandLine("chess", error));
  EXPECT_EQ(error, "unknown mode 'chess' (hex, bomb, timer or daily)");
  ASSERT_TRUE(StartModeFromCommandLine("timer", error)) << error;
  EXPECT_EQ(game::GamePlay::GamePlayMode, game::GameMode::timer);
  EXPECT_TRUE(controller->GameUI->activeInHierarchy());
  engine_.Advance(1.0);
  EXPECT_EQ(game::HexManager::instance->HexList.size(), 61u);
  for (int k = 0; k < 3; ++k) EXPECT_NE(game::HexTrayManager::instance->PieceIn(k), nullptr) << "slot " << k;
  // The mode is static and outlives this scene, so it is put back for whatever runs next in the
  // process.
  game::GamePlay::GamePlayMode = game::GameMode::hex;
}

TEST_F(GameCommandsTest, PlaceDragsTheSlotPieceSoItsMarkerLandsOnTheCell) {
  std::string error;
  ASSERT_TRUE(StartModeFromCommandLine("hex", error)) << error;
  engine_.Advance(1.0);
  const game::Hex* piece = game::HexTrayManager::instance->PieceIn(1)->GetComponent<game::Hex>();
  // Block ids are offsets from the cell under the marker: a block at (1, 0) dropped on (4, 4)
  // should fill (5, 4). They are read while the piece is still in its slot.
  std::vector<std::pair<int, int>> expected;
  for (const auto& o : piece->ObjectDetails.objectBlocksids) expected.emplace_back(4 + o.rowID, 4 + o.columnId);

  ASSERT_TRUE(Run("place 1 4 4\n", error)) << error;
  std::vector<std::pair<int, int>> filled;
  for (const game::HexData& cell : game::HexManager::instance->HexList) {
    if (cell.isFilled) filled.emplace_back(cell.rowId, cell.columnId);
  }
  // Only `expected` is sorted; `filled` comes in HexList order, so the comparison also needs that
  // list to run by row, then column.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(filled, expected);
  EXPECT_EQ(game::GamePlay::instance->TotalMoves, 1) << "the placement ran to its end";
}

TEST_F(GameCommandsTest, BadPlacementsStopTheScriptWithTheirLine) {
  std::string error;
  ASSERT_TRUE(StartModeFromCommandLine("hex", error)) << error;
  engine_.Advance(1.0);
  struct Case {
    const char* script;
    const char* error;
  };
  // All the scripts share one scene, so a refused one must leave board and tray as they were for
  // the next.
  const Case cases[] = {
      {"place 0 4\n", "script line 1: 'place' takes 3 argument(s), got 2"},
      {"place 0 x 4\n", "script line 1: argument 2 of 'place' must be a number, got 'x'"},
      {"wait 0\nplace 0 0 0\n", "script line 2: there is no cell (0, 0)"},
      {"place 3 4 4\n", "script line 1: slot 3 is not 0, 1 or 2"},
      {"place 0.5 4 4\n", "script line 1: 'place' takes whole numbers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_FALSE(Run(c.script, error));
    EXPECT_EQ(error, c.error);
  }
  // A drop where the piece does not fit (its anchor is taken) is no error: the piece goes
  // back to its slot and can be placed again.
  ASSERT_TRUE(Run("place 0 4 4\nplace 1 4 4\nplace 1 4 4\n", error)) << error;
  // One move in all: neither the refused scripts nor the two drops on the taken cell counted.
  EXPECT_EQ(game::GamePlay::instance->TotalMoves, 1);
  EXPECT_NE(game::HexTrayManager::instance->PieceIn(1), nullptr);
}

}  // namespace
}  // namespace app
