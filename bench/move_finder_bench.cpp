#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "app/scene/dealt_templates.h"
#include "rules/move_finder.h"
#include "rules/moves.h"
#include "rules/random_source.h"

namespace {
namespace geometry = rules::geometry;

struct HintRequest {
  rules::Position position;
  std::array<const rules::PieceShape*, 3> tray{};
};

const rules::PieceShape& Drawn(rules::RandomSource& random) {
  const auto& templates = app::DealtTemplates();
  int total = 0;
  for (const auto& t : templates) total += t.weight;
  int pick = random.Between(1, total);
  for (const auto& t : templates) {
    if ((pick -= t.weight) <= 0) return t.shape;
  }
  return templates.back().shape;
}

// Boards a game could show: random pieces placed where they fit, lines cleared, until the
// board holds `fillPercent` of its cells; the tray is three fresh pieces by their weights.
std::vector<HintRequest> Requests(int fillPercent, int count) {
  rules::RandomSource random(static_cast<std::uint64_t>(fillPercent) * 7919 + 1);
  std::vector<HintRequest> requests;
  while (static_cast<int>(requests.size()) < count) {
    HintRequest r;
    int tries = 0;
    while (__builtin_popcountll(r.position.filled) * 100 < fillPercent * geometry::kCellCount && ++tries < 400) {
      const rules::PieceShape& piece = Drawn(random);
      const int anchor = random.Between(0, geometry::kCellCount - 1);
      if (rules::Fits(r.position, piece, anchor)) (void)rules::Place(r.position, piece, anchor, 0);
    }
    for (auto& slot : r.tray) slot = &Drawn(random);
    if (rules::AnyFits(r.position, r.tray)) requests.push_back(r);
  }
  return requests;
}

// Each iteration asks for a hint on every board once; the counters give the spread of one
// request: the 50th and 99th percentiles and the slowest, in milliseconds.
void RunHints(benchmark::State& state, const rules::SearchBudget& budget) {
  const std::vector<HintRequest> requests = Requests(static_cast<int>(state.range(0)), 200);
  const rules::MoveFinder finder(app::DealtTemplates(), rules::PlainWeights());
  std::vector<double> ms;
  double nodes = 0, exhaustive = 0;
  for (auto _ : state) {
    for (const HintRequest& r : requests) {
      const auto started = std::chrono::steady_clock::now();
      const rules::FinderResult found = finder.Find(r.position, r.tray, budget);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
      if (found.plan.empty()) state.SkipWithError("no hint where a piece fits");
      nodes += static_cast<double>(found.nodes);
      exhaustive += found.exhaustive ? 1 : 0;
    }
  }
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * ms.size()))]; };
  state.counters["p50_ms"] = at(0.50);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = ms.back();
  state.counters["nodes"] = nodes / static_cast<double>(ms.size());
  state.counters["exhaustive"] = exhaustive / static_cast<double>(ms.size());
}

// The hint as the game asks for it, on boards 8 % (a game's first trays) and 60 % full.
void BM_HintRequest(benchmark::State& state) { RunHints(state, rules::kHintBudget); }
BENCHMARK(BM_HintRequest)->Arg(8)->Arg(60)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same node budget with no clock: what the search itself costs.
void BM_HintRequestWithoutClock(benchmark::State& state) { RunHints(state, {.nodes = rules::kHintBudget.nodes}); }
BENCHMARK(BM_HintRequestWithoutClock)->Arg(8)->Arg(60)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
