#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "../common/board_arrangement.h"
#include "../common/scene_driving.h"
#include "app/scene/game_scene.h"
#include "app/scene/piece_dragger.h"
#include "app/scene/start_up_game.h"
#include "app/script_runner.h"
#include "engine/backend/headless_backend.h"
#include "engine/core/engine.h"
#include "engine/engine_factory.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/board/game_play.h"
#include "game/board/hex.h"
#include "game/board/hex_data.h"
#include "game/board/hex_manager.h"
#include "game/board/hex_tray_manager.h"
#include "game/board/recover.h"
#include "game/state/game_data_manager.h"
#include "game/state/game_document.h"
#include "game/state/trush_manager.h"
#include "ui/game_over.h"

namespace app::testing {

/// Whole launches of the real scene on one in-memory settings store. Each launch is a new
/// headless engine (virtual clock, injected pointer, seeded random source) with a freshly
/// built scene, as a new process would be; `Quit` leaves the normal way (focus lost, then
/// quit), so a running game is saved as on a phone.
class SessionHarness : public ::testing::Test {
 protected:
  using Cell = std::pair<int, int>;
  using Cells = std::set<Cell>;

  SessionHarness() {
    engine::PlayerPrefs::UseMemory();
    engine::PlayerPrefs::DeleteAll();
  }
  ~SessionHarness() override { Quit(); }

  /// Starts the program: the scene, then the start-up game of `mode` (with none, only what
  /// the resume check resumes opens). Runs no frame.
  void Launch(std::optional<std::string> mode = "hex", std::uint64_t seed = 11) {
    Quit();
    // A new process starts in the plain mode.
    game::GamePlay::GamePlayMode = game::GameMode::hex;
    engine_ = engine::CreateEngine(
        {.headless = true, .size = {1080, 1920}, .seed = seed, .silentAudio = true, .render = false});
    BuildGameScene(engine_->scene(), {.music = false});
    runner_ = std::make_unique<ScriptRunner>(*engine_, static_cast<engine::VirtualBackend&>(engine_->backend()));
    if (mode) {
      std::string error;
      EXPECT_TRUE(OpenStartUpGame(engine_->scene(), *mode, error)) << error;
    }
  }
  /// Launch, then a second for the resume check, the board and the tray's slide.
  void LaunchAndSettle(std::optional<std::string> mode = "hex", std::uint64_t seed = 11) {
    Launch(std::move(mode), seed);
    engine_->Advance(1.0);
  }
  /// The program leaves: focus lost, quit, the scene torn down.
  void Quit() {
    if (!engine_) return;
    engine_->RequestQuit();
    runner_.reset();
    engine_.reset();
  }
  /// Another window takes the focus.
  void LoseFocus() {
    engine::PlatformEvent e;
    e.kind = engine::PlatformEvent::Kind::FocusLost;
    static_cast<engine::VirtualBackend&>(engine_->backend()).Inject(e);
    engine_->Step();
  }

  [[nodiscard]] engine::Engine& engine() const { return *engine_; }
  [[nodiscard]] ScriptRunner& runner() const { return *runner_; }
  [[nodiscard]] game::GamePlay& controller() const { return *game::GamePlay::instance; }
  [[nodiscard]] game::HexManager& board() const { return *game::HexManager::instance; }
  [[nodiscard]] game::HexTrayManager& tray() const { return *game::HexTrayManager::instance; }
  [[nodiscard]] game::GameDataManager& document() const { return *game::GameDataManager::instance; }
  [[nodiscard]] game::TrushManager& trash() const { return *game::TrushManager::instance; }
  [[nodiscard]] bool GameScreenShown() const { return controller().GameUI && controller().GameUI->activeInHierarchy(); }
  [[nodiscard]] bool GameOverShown() const {
    game::GameOver* over = game::GameOver::instance;
    return over && over->GameOverUI && over->GameOverUI->activeInHierarchy();
  }

  [[nodiscard]] game::HexData& Data(int row, int column) const {
    game::HexData* data = board().Find(row, column);
    EXPECT_NE(data, nullptr) << row << "," << column;
    return *data;
  }
  [[nodiscard]] engine::GameObject* CellObject(int row, int column) const {
    return Data(row, column).hexImg->gameObject();
  }
  [[nodiscard]] engine::GameObject* PieceIn(int slot) const { return tray().PieceIn(slot); }
  [[nodiscard]] std::vector<std::string> TrayNames() const {
    std::vector<std::string> names;
    for (int k = 0; k < 3; ++k) names.push_back(PieceIn(k) ? PieceIn(k)->name : std::string());
    return names;
  }
  [[nodiscard]] Cells FilledCells() const {
    Cells cells;
    for (const game::HexData& data : board().HexList) {
      if (data.isFilled) cells.insert({data.rowId, data.columnId});
    }
    return cells;
  }
  /// Every cell's look: sprite name and tint.
  [[nodiscard]] std::vector<std::pair<std::string, std::vector<float>>> BoardLook() const {
    std::vector<std::pair<std::string, std::vector<float>>> look;
    for (const game::HexData& data : board().HexList) {
      const engine::Image& image = *data.hexImg;
      look.push_back({image.sprite ? image.sprite->name : "", {image.color.r, image.color.g, image.color.b}});
    }
    return look;
  }
  /// The bombs: address and countdown, with the countdown each label shows.
  [[nodiscard]] std::vector<std::pair<Cell, std::pair<int, std::string>>> Bombs() const {
    std::vector<std::pair<Cell, std::pair<int, std::string>>> bombs;
    for (const game::BombModedetails& bomb : controller().bombPlacingDetails) {
      const Cell cell{bomb.hex.rowId, bomb.hex.columnId};
      bombs.push_back({cell, {bomb.counter, LabelText(cell.first, cell.second)}});
    }
    return bombs;
  }
  /// The countdown on a cell's bomb label, or "" without one.
  [[nodiscard]] std::string LabelText(int row, int column) const {
    engine::GameObject* cell = CellObject(row, column);
    if (cell->childCount() == 0) return "";
    auto* text = cell->GetChild(0)->GetChild(0)->GetComponent<engine::Text>();
    return text ? text->text : "";
  }

  /// Replaces the piece of a slot by one of the named template, as the tray puts pieces in;
  /// the tray record follows.
  engine::GameObject* PutPiece(int slot, const std::string& name) {
    engine::GameObject* piece = game::testing::PutTrayPiece(slot, name);
    EXPECT_NE(piece, nullptr) << name;
    engine_->Step();  // the piece starts and takes its colour
    return piece;
  }
  /// Fills a cell as a placed piece would, on the board and in the document, without a move.
  void Fill(int row, int column) { EXPECT_TRUE(game::testing::FillCell(row, column)) << row << "," << column; }
  /// Drags the piece of a slot onto a cell through the pointer path and waits for the
  /// placement to finish.
  DropResult Place(int slot, int row, int column) { return PlaceThroughPointer(*runner_, slot, row, column); }
  /// Places a one-cell piece from slot 0 on the cell.
  void PlaceDot(int row, int column) {
    PutPiece(0, "Piece-Dot");
    ASSERT_EQ(Place(0, row, column), DropResult::Placed) << row << "," << column;
  }
  /// Drags the piece of a slot onto the trash button and lets go there.
  void Throw(int slot) {
    PieceDragger drag(*runner_);
    std::string error;
    ASSERT_TRUE(drag.PickUp(slot, error)) << error;
    drag.HoverMarkerAt(TrashButton()->transform().position().xy());
    drag.LetGo();
    engine_->Step();
  }
  [[nodiscard]] engine::GameObject* TrashButton() const { return trash().gameObject(); }
  /// Presses and releases on an object's centre, as a tap.
  void Tap(const engine::GameObject& object) {
    const engine::Vector2 at = runner_->CanvasPointOf(object);
    runner_->Press(at);
    runner_->Release(at);
  }

  /// Fifteen cells of rows 4 and 3 that never make a whole line together: each row keeps
  /// one cell free, each diagonal holds two of them.
  [[nodiscard]] static std::vector<Cell> QuietCells() {
    std::vector<Cell> cells;
    for (int c = 0; c <= 7; ++c) cells.emplace_back(4, c);
    for (int c = 1; c <= 7; ++c) cells.emplace_back(3, c);
    return cells;
  }

  /// The stored game with one value changed.
  static void EditStoredGame(const char* element, const char* attribute, const std::string& value) {
    pugi::xml_document stored;
    ASSERT_TRUE(game::game_document::Parse(stored, engine::PlayerPrefs::GetString("TessaroGameData", "")));
    game::game_document::FixedElement(stored, element).attribute(attribute).set_value(value.c_str());
    engine::PlayerPrefs::SetString("TessaroGameData", game::game_document::Text(stored));
  }

  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<ScriptRunner> runner_;
};

}  // namespace app::testing
