#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "../tests/common/scene_game.h"
#include "engine/platform/player_prefs.h"
#include "four_line_clear.h"

namespace {

using game::testing::SceneGame;

// One colour of the board's three-colouring: isolated free cells, every line holding one.
std::vector<std::pair<int, int>> SpreadCells() {
  std::vector<std::pair<int, int>> cells;
  for (int r = 0; r <= 8; ++r) {
    for (int c = 0; c <= 8; ++c) {
      if (app::BoardLayout::Exists(r, c) && (r + 2 * c) % 3 == 0) cells.emplace_back(r, c);
    }
  }
  return cells;
}

// The fit test of a three-cell piece anchored at every cell of an empty board.
void BM_FitTestOverWholeBoard(benchmark::State& state) {
  SceneGame scene;
  scene.StartGame();
  scene.controller->SelectedObject = scene.PutPiece(0, SceneGame::kTriangle);
  std::vector<engine::GameObject*> cells;
  for (const game::HexData& data : scene.hexManager->HexList) cells.push_back(data.hexImg->gameObject());
  for (auto _ : state) {
    int fits = 0;
    for (engine::GameObject* cell : cells) fits += scene.controller->CheckForEmptyHexs(cell) ? 1 : 0;
    benchmark::DoNotOptimize(fits);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(cells.size()));
}
BENCHMARK(BM_FitTestOverWholeBoard);

// The out-of-moves check on a board whose free cells are all isolated: the pair and the
// triangle are tried on every free cell before the single fits.
void BM_OutOfMovesCheckNearlyFullBoard(benchmark::State& state) {
  SceneGame scene;
  scene.StartGame();
  scene.FillAllBut(SpreadCells());
  scene.PutPiece(0, SceneGame::kPairRow);
  scene.PutPiece(1, SceneGame::kTriangle);
  scene.PutPiece(2, SceneGame::kDot);
  for (auto _ : state) scene.controller->CheckForRestObjectPlacing();
  if (!scene.reasonText->text.empty()) state.SkipWithError("the check ended the game");
}
BENCHMARK(BM_OutOfMovesCheckNearlyFullBoard);

// One whole move through the pointer path: a pair dropped on (4, 4)-(4, 5) completes the
// columns 4 and 5 and the diagonals 8 and 9 at once; the frames run until the clearing,
// the scoring and the refill are over.
void BM_PlacementWithFourLineClear(benchmark::State& state) {
  SceneGame scene;
  bench::StartFourLineClearGame(scene);
  int cleared = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::SetUpFourLineClear(scene);
    state.ResumeTiming();
    scene.Drop(0, 4, 4);
    scene.engine.Advance(1.2);
    cleared += scene.FilledCells().empty() ? 1 : 0;
  }
  if (cleared != static_cast<int>(state.iterations())) state.SkipWithError("the four lines were not cleared");
}
BENCHMARK(BM_PlacementWithFourLineClear)->Unit(benchmark::kMillisecond);

}  // namespace
