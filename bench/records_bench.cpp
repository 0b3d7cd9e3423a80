#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/replay_option.h"
#include "engine/platform/player_prefs.h"
#include "game/records/records_store.h"
#include "rules/replay_player.h"

namespace {

// A long game of 200 placements, the size of a good game's replay.
rules::Replay LongGame(std::int32_t score) {
  rules::Replay replay;
  replay.kind = rules::ReplayKind::Timer;
  replay.played = {2027, 1, 5};
  for (int i = 0; i < 200; ++i) replay.steps.push_back({rules::ReplayStep::Kind::Place, i % 3, i % 61, i * 550});
  replay.result = {score, 40, 200};
  return replay;
}

// The end of a game: the store file already holds twenty newest and ten best games of the
// mode, and the finished one ranks, so both lists are rewritten in one transaction.
void BM_KeepFinishedGameOnFile(benchmark::State& state) {
  std::string dir = (std::filesystem::temp_directory_path() / "records-bench-XXXXXX").string();
  if (!mkdtemp(dir.data()) || !engine::PlayerPrefs::Open(dir + "/prefs.db")) state.SkipWithError("no store");
  for (int i = 0; i < 20; ++i) game::RecordsStore::Keep(LongGame(i));
  std::int32_t score = 1000;
  for (auto _ : state) game::RecordsStore::Keep(LongGame(++score));
  state.counters["bytes"] = static_cast<double>(engine::PlayerPrefs::GetString("records_timer").size() +
                                                engine::PlayerPrefs::GetString("replays_timer").size());
  engine::PlayerPrefs::UseMemory();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_KeepFinishedGameOnFile)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A long plain game on the authored rules, taking the first piece and cell that fit.
rules::Replay FirstFitGame(std::uint32_t seed) {
  rules::Replay replay;
  replay.seed = seed;
  rules::Session session(app::AuthoredRules(), seed);
  session.Open(rules::Mode::Hex, false);
  while (session.end() == rules::GameEnd::None) {
    bool moved = false;
    for (int slot = 0; slot < 3 && !moved; ++slot) {
      for (int cell = 0; cell < rules::geometry::kCellCount && !moved; ++cell) {
        if (!session.Move(slot, cell).placed) continue;
        replay.steps.push_back({rules::ReplayStep::Kind::Place, slot, cell, -1});
        moved = true;
      }
    }
  }
  replay.result = {session.position().score, session.lines(), session.position().moves};
  return replay;
}

// The check a finished game passes before it is kept: the rules play it again on their own.
void BM_CheckFinishedGame(benchmark::State& state) {
  const rules::Replay game = FirstFitGame(7);
  const rules::Session::Setup setup = app::AuthoredRules();
  for (auto _ : state) {
    const rules::ReplayCheck check = rules::CheckReplay(setup, game);
    if (!check.valid) state.SkipWithError(check.problem.c_str());
    benchmark::DoNotOptimize(check);
  }
  state.counters["moves"] = static_cast<double>(game.result.moves);
}
BENCHMARK(BM_CheckFinishedGame)->Unit(benchmark::kMicrosecond);

}  // namespace
