#include <benchmark/benchmark.h>

#include <array>

#include "rules/game_document.h"
#include "rules/moves.h"
#include "rules/stored_game.h"

namespace {
namespace geometry = rules::geometry;

// The four-line-clear board of the scene benchmarks: columns 4 and 5 and the diagonals
// r + c = 8 and 9 full but for row 4, with a pair that fills (4, 4)-(4, 5).
rules::Position FourLineClearBoard() {
  rules::Position p;
  for (int i = 0; i < geometry::kCellCount; ++i) {
    const rules::Address a = geometry::AddressOf(i);
    const bool onLine = a.column == 4 || a.column == 5 || a.row + a.column == 8 || a.row + a.column == 9;
    if (onLine && a.row != 4) {
      p.filled |= geometry::Bit(i);
      p.looks[static_cast<std::size_t>(i)] = 2;
    }
  }
  return p;
}

void BM_RulesPlacementFourLineClear(benchmark::State& state) {
  const rules::Position board = FourLineClearBoard();
  const rules::PieceShape pair({{0, 0}, {0, 1}});
  const int anchor = geometry::IndexOf(4, 4);
  std::size_t lines = 0;
  for (auto _ : state) {
    rules::Position p = board;
    const rules::PlacementOutcome outcome = rules::Place(p, pair, anchor, 3);
    lines += outcome.clearedLines.size();
    benchmark::DoNotOptimize(p.filled);
  }
  if (lines != 4 * static_cast<std::size_t>(state.iterations())) state.SkipWithError("the four lines were not cleared");
}
BENCHMARK(BM_RulesPlacementFourLineClear);

// Three free cells, none next to another, and a tray of three pieces of two or more cells:
// every anchor of every piece is tried before the answer is no.
void BM_RulesAnyFitNearlyFull(benchmark::State& state) {
  rules::Position p;
  p.filled = geometry::kAllCells;
  for (const rules::Address a : {rules::Address{0, 4}, rules::Address{4, 4}, rules::Address{8, 4}}) {
    p.filled &= ~geometry::Bit(geometry::IndexOf(a.row, a.column));
  }
  const rules::PieceShape pair({{0, 0}, {0, 1}});
  const rules::PieceShape triangle({{0, 0}, {1, -1}, {1, 0}});
  const rules::PieceShape four({{-1, 0}, {0, 0}, {1, 0}, {2, 0}});
  const std::array<const rules::PieceShape*, 3> tray{&pair, &triangle, &four};
  bool any = true;
  for (auto _ : state) {
    any = rules::AnyFits(p, tray);
    benchmark::DoNotOptimize(any);
  }
  if (any) state.SkipWithError("a piece fitted");
}
BENCHMARK(BM_RulesAnyFitNearlyFull);

// A bomb game in its middle: written as the running-game document, turned into its text,
// parsed back and read into a position.
void BM_RulesDocumentRoundTrip(benchmark::State& state) {
  rules::StoredGame game;
  game.position = FourLineClearBoard();
  game.position.bombs = {{geometry::IndexOf(0, 4), 6}, {geometry::IndexOf(8, 0), 3}};
  game.position.score = 4210;
  game.position.trash = 5;
  game.modeId = 1;
  game.trayNames = {"Piece-Dot", "", "Piece-Cup"};
  game.trayColours = {2, -1, 5};
  rules::LookTable looks;
  looks.emptyTints = {rules::Tint{0.16f, 0.18f, 0.25f}, rules::Tint{0.86f, 0.88f, 0.9f}};
  for (int i = 0; i < 7; ++i) looks.lookTints.push_back({0.12f * static_cast<float>(i), 0.4f, 0.7f});
  bool same = true;
  for (auto _ : state) {
    pugi::xml_document written;
    rules::document::WriteGame(written, game, looks, 0);
    pugi::xml_document read;
    rules::document::Parse(read, rules::document::Text(written));
    const rules::StoredGame back = rules::document::ReadGame(read, looks);
    same = same && back.position == game.position;
  }
  if (!same) state.SkipWithError("the position did not come back");
}
BENCHMARK(BM_RulesDocumentRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
