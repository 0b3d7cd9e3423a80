#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../common/board_arrangement.h"
#include "../common/scene_driving.h"
#include "app/scene/board_layout.h"
#include "app/scene/game_commands.h"
#include "app/scene/game_scene.h"
#include "app/scene/piece_dragger.h"
#include "app/scene/theme_palette.h"
#include "app/script_runner.h"
#include "engine/core/engine.h"
#include "engine/engine_factory.h"
#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/image.h"
#include "game/board/game_play.h"
#include "game/board/hex.h"
#include "game/board/hex_data.h"
#include "game/board/hex_manager.h"
#include "game/board/hex_tray_manager.h"
#include "game/board/recover.h"
#include "ui/game_over.h"

namespace app::testing {

using Cell = std::pair<int, int>;
using Cells = std::set<Cell>;

// Nine free cells, one on every line of all three directions: none of them touch (two
// neighbours share a line), so only a single cell fits there, and no line can be full.
inline Cells OnePerLine() {
  std::vector<Cell> chosen;
  std::set<int> columns, sums;
  std::function<bool(int)> search = [&](int row) {
    if (row == 9) return true;
    for (int c = 0; c < 9; ++c) {
      if (!BoardLayout::Exists(row, c) || columns.count(c) || sums.count(row + c)) continue;
      chosen.emplace_back(row, c);
      columns.insert(c);
      sums.insert(row + c);
      if (search(row + 1)) return true;
      chosen.pop_back();
      columns.erase(c);
      sums.erase(row + c);
    }
    return false;
  };
  EXPECT_TRUE(search(0));
  return Cells(chosen.begin(), chosen.end());
}

/// The harness's engine, which a relaunch replaces; it forwards what the tests call.
struct EngineSlot {
  void Step(double realSeconds = 1.0 / 60.0) { owner->Step(realSeconds); }
  void Advance(double seconds) { owner->Advance(seconds); }
  [[nodiscard]] engine::Scene& scene() const { return owner->scene(); }
  template <class T>
  [[nodiscard]] T* GetModule() const {
    return owner->GetModule<T>();
  }
  [[nodiscard]] engine::Engine& operator*() const { return *owner; }
  std::unique_ptr<engine::Engine> owner;
};

/// How a harness launch is set up.
struct HarnessOptions {
  std::uint64_t seed = 11;
  /// Draw the frames (for tests that look at pixels).
  bool render = false;
  engine::ScreenSize size{1080, 1920};
  /// Open a plain game over the main screen, as `--mode hex` does; off, the launch stays
  /// on the main screen.
  bool openGame = true;
  /// Start from an empty settings store; off, the store of the previous launch is kept.
  bool freshStore = true;
};

/// The real scene on a headless engine: virtual clock, injected pointer events, a seeded
/// random source and an in-memory settings store. The game opens in the plain mode unless
/// told to stay on the main screen.
class GameHarness : public ::testing::Test {
 protected:
  /// With `render` the frames are drawn (for tests that look at pixels).
  explicit GameHarness(std::uint64_t seed = 11, bool render = false)
      : GameHarness(HarnessOptions{.seed = seed, .render = render}) {}
  explicit GameHarness(const HarnessOptions& options) { Launch(options); }

  /// Builds the scene on a new engine (the previous one, if any, is shut down first: a
  /// relaunch of the app on the same settings store unless `freshStore`).
  void Launch(const HarnessOptions& options) {
    runner.reset();
    engine.owner.reset();
    engine.owner = engine::CreateEngine(
        {.headless = true, .size = options.size, .seed = options.seed, .silentAudio = true, .render = options.render});
    backend_ = &static_cast<engine::VirtualBackend&>(engine.owner->backend());
    if (options.freshStore) {
      engine::PlayerPrefs::UseMemory();
      engine::PlayerPrefs::DeleteAll();
    }
    // Addresses are recorded, never handed to a browser.
    engine::Application::dryRunOpenURL = true;
    BuildGameScene(engine.scene(), {.music = false});
    runner = std::make_unique<ScriptRunner>(*engine, *backend_);
    // Every screen starts first (the main screen takes its place), then the game opens over
    // it, as with `--mode`.
    engine.Step();
    if (options.openGame) {
      std::string error;
      EXPECT_TRUE(StartModeFromCommandLine("hex", error)) << error;
    }
    // The board builds itself in the first frame; the tray's slide settles.
    engine.Advance(1.0);
  }

  /// Presses and releases the pointer on the centre of the object at this path.
  void Tap(const std::string& path) {
    engine::GameObject* object = engine.scene().Find(path);
    ASSERT_NE(object, nullptr) << path;
    runner->Press(runner->CanvasPointOf(*object));
    runner->Release(runner->CanvasPointOf(*object));
  }

  [[nodiscard]] game::GamePlay& controller() const { return *game::GamePlay::instance; }
  [[nodiscard]] game::HexManager& board() const { return *game::HexManager::instance; }
  [[nodiscard]] game::HexTrayManager& tray() const { return *game::HexTrayManager::instance; }

  [[nodiscard]] game::HexData& Data(int row, int column) const {
    game::HexData* data = board().Find(row, column);
    EXPECT_NE(data, nullptr) << row << "," << column;
    return *data;
  }
  [[nodiscard]] engine::GameObject* PieceIn(int slot) const { return tray().PieceIn(slot); }
  [[nodiscard]] game::Hex* HexIn(int slot) const {
    engine::GameObject* piece = PieceIn(slot);
    return piece ? piece->GetComponent<game::Hex>() : nullptr;
  }

  /// Replaces the piece of a slot by one of the named template, at its rest place, as the
  /// tray puts pieces in; the tray record follows.
  engine::GameObject* PutPiece(int slot, const std::string& name) {
    engine::GameObject* piece = game::testing::PutTrayPiece(slot, name);
    EXPECT_NE(piece, nullptr) << name;
    engine.Step();  // the piece starts and takes its colour
    return piece;
  }

  /// Lets the tray draw only these templates from now on.
  void DrawOnly(const std::vector<std::string>& names) {
    tray().ProbabilityPool.clear();
    for (std::size_t i = 0; i < tray().hexList.size(); ++i) {
      if (std::find(names.begin(), names.end(), tray().hexList[i]->name) != names.end()) {
        tray().ProbabilityPool.push_back(static_cast<std::int32_t>(i));
      }
    }
  }

  /// Fills a cell as a placed piece would (state, look, document), without a move.
  void Fill(int row, int column) { EXPECT_TRUE(game::testing::FillCell(row, column)) << row << "," << column; }
  void FillAllBut(const Cells& free) {
    for (const game::HexData& data : board().HexList) {
      if (!free.count({data.rowId, data.columnId})) Fill(data.rowId, data.columnId);
    }
  }

  [[nodiscard]] Cells FilledCells() const {
    Cells cells;
    for (const game::HexData& data : board().HexList) {
      if (data.isFilled) cells.insert({data.rowId, data.columnId});
    }
    return cells;
  }
  /// Cells tinted at half opacity: the hint.
  [[nodiscard]] Cells HintedCells() const {
    Cells cells;
    for (const game::HexData& data : board().HexList) {
      if (std::fabs(data.hexImg->color.a - 0.5f) < 1e-6f) cells.insert({data.rowId, data.columnId});
    }
    return cells;
  }
  /// The cells a piece's offsets cover from an anchor.
  [[nodiscard]] static Cells Covered(const game::Hex& piece, int row, int column) {
    Cells cells;
    for (const auto& o : piece.ObjectDetails.objectBlocksids) cells.insert({row + o.rowID, column + o.columnId});
    return cells;
  }

  // The board full but for the scattered cells and a free pair for the piece of slot 0; the
  // other tray pieces need two touching cells.
  void PrepareNearlyFullBoard() {
    free_ = OnePerLine();
    for (const auto& a : BoardLayout::Cells()) {
      if (free_.count({a.row, a.column}) || free_.count({a.row, a.column + 1})) continue;
      if (!BoardLayout::Exists(a.row, a.column + 1)) continue;
      pair_ = {a.row, a.column};
      break;
    }
    Cells open = free_;
    open.insert(pair_);
    open.insert({pair_.first, pair_.second + 1});
    FillAllBut(open);
    PutPiece(0, "Piece-Pair-Row");
    PutPiece(1, "Piece-Pair-DownRight");
    PutPiece(2, "Piece-Triangle-Up");
  }

  /// Drags the piece of a slot onto a cell through the pointer path.
  DropResult Place(int slot, int row, int column) { return PlaceThroughPointer(*runner, slot, row, column); }

  /// Runs one line of script through the game's grammar ("key Return").
  void Run(const std::string& line) { RunScriptLine(*runner, line); }

  EngineSlot engine;
  engine::VirtualBackend* backend_ = nullptr;
  std::unique_ptr<ScriptRunner> runner;
  // Filled by PrepareNearlyFullBoard.
  Cells free_;
  Cell pair_;
};

}  // namespace app::testing
