#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/player_prefs.h"

namespace {

// A store file in a fresh folder, removed when the case ends.
class ScratchStore {
 public:
  ScratchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
  }
  ~ScratchStore() {
    engine::PlayerPrefs::UseMemory();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  [[nodiscard]] std::string path() const { return dir_ + "/prefs.db"; }

 private:
  std::string dir_;
};

void FillStore(int keys) {
  for (int i = 0; i < keys; ++i) engine::PlayerPrefs::SetInt("key" + std::to_string(i), i);
}

// One change: a transaction with full syncs.
void BM_PrefsSetIntOnFile(benchmark::State& state) {
  ScratchStore store;
  if (!engine::PlayerPrefs::Open(store.path())) state.SkipWithError("cannot open the store");
  int value = 0;
  for (auto _ : state) engine::PlayerPrefs::SetInt("LaunchCount", ++value);
}
BENCHMARK(BM_PrefsSetIntOnFile)->Unit(benchmark::kMicrosecond);

// The saved game document is the largest value the game writes, after every move.
void BM_PrefsSetDocumentOnFile(benchmark::State& state) {
  ScratchStore store;
  if (!engine::PlayerPrefs::Open(store.path())) state.SkipWithError("cannot open the store");
  std::string document(static_cast<std::size_t>(state.range(0)), 'x');
  int move = 0;
  for (auto _ : state) {
    document[0] = static_cast<char>('a' + (++move % 26));
    engine::PlayerPrefs::SetString("TessaroGameData", document);
  }
}
BENCHMARK(BM_PrefsSetDocumentOnFile)->Arg(4096)->Arg(65536)->Unit(benchmark::kMicrosecond);

// Reads come from memory, whatever is behind the store.
void BM_PrefsGetIntOnFile(benchmark::State& state) {
  ScratchStore store;
  if (!engine::PlayerPrefs::Open(store.path())) state.SkipWithError("cannot open the store");
  FillStore(50);
  const std::string key = "key25";
  for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::GetInt(key));
}
BENCHMARK(BM_PrefsGetIntOnFile);

// Start-up: open, check and read a store of the game's size.
void BM_PrefsOpen(benchmark::State& state) {
  ScratchStore store;
  if (!engine::PlayerPrefs::Open(store.path())) state.SkipWithError("cannot open the store");
  FillStore(40);
  engine::PlayerPrefs::Close();
  for (auto _ : state) benchmark::DoNotOptimize(engine::PlayerPrefs::Open(store.path()));
}
BENCHMARK(BM_PrefsOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
