#pragma once

#include <utility>
#include <vector>

#include "../tests/common/scene_game.h"
#include "app/scene/board_layout.h"

namespace bench {

// A plain game whose tray refills only when it is empty, so a move's refill is the same
// every time.
inline void StartFourLineClearGame(game::testing::SceneGame& scene) {
  scene.StartGame();
  scene.controller->upcomingHexFillMode = game::UpcomingHexFillModeHex::AddNewOnAllEmpty;
}

// The board one move away from a 4-line clear: columns 4 and 5 and diagonals 8 and 9 full
// but for row 4, and a pair in slot 0 that fills (4, 4)-(4, 5); slot 1 holds a single.
inline void SetUpFourLineClear(game::testing::SceneGame& scene) {
  static const std::vector<std::pair<int, int>> lineCells = [] {
    std::vector<std::pair<int, int>> cells;
    for (int r = 0; r <= 8; ++r) {
      for (int c = 0; c <= 8; ++c) {
        const bool onLine = c == 4 || c == 5 || r + c == 8 || r + c == 9;
        if (app::BoardLayout::Exists(r, c) && onLine && r != 4) cells.emplace_back(r, c);
      }
    }
    return cells;
  }();
  scene.hexManager->ReInitializeHexs();
  for (const auto& [r, c] : lineCells) scene.Fill(r, c);
  scene.PutPiece(0, game::testing::SceneGame::kPairRow);
  scene.PutPiece(1, game::testing::SceneGame::kDot);
}

}  // namespace bench
