#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>

#include "app/assets/game_sounds.h"
#include "app/assets/music_loop.h"
#include "engine/audio/stream_mixer.h"

namespace {

// What the sound worker does before the music's first block: the game's 24-second loop
// worked out from its score (the echoes its end leaves on its start, the filter state, the level).
void BM_MusicPrepare(benchmark::State& state) {
  const app::MusicLoop::Score score = app::GameSounds::MusicScore();
  for (auto _ : state) {
    std::shared_ptr<const app::MusicLoop> loop = app::MusicLoop::Prepare(score);
    if (!loop) state.SkipWithError("the score did not loop");
    benchmark::DoNotOptimize(loop);
  }
}
BENCHMARK(BM_MusicPrepare)->Unit(benchmark::kMillisecond);

// One second of the music as the audio thread mixes it: 512-frame callbacks into the mixer,
// the music streamed on its slot at full volume.
void BM_MusicStreamSecond(benchmark::State& state) {
  const std::shared_ptr<const app::MusicLoop> loop = app::MusicLoop::Prepare(app::GameSounds::MusicScore());
  if (!loop) {
    state.SkipWithError("the score did not loop");
    return;
  }
  engine::StreamMixer mixer(36);
  mixer.Play(0, loop->Open(true), engine::StreamMixer::kMaxVolume);
  std::array<std::int16_t, 2 * 512> out{};
  for (auto _ : state) {
    for (int i = 0; i < 44100 / 512; ++i) {
      engine::StreamMixer::Callback(&mixer, reinterpret_cast<std::uint8_t*>(out.data()),
                                    static_cast<int>(out.size() * sizeof(std::int16_t)));
    }
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_MusicStreamSecond)->Unit(benchmark::kMillisecond);

}  // namespace
