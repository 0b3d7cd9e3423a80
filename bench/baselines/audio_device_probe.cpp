// What SDL's audio device costs the process while it plays, paused or closed, measured on
// whatever driver SDL_AUDIODRIVER picks: the game's choices (the buffer size, closing the
// device in silence instead of pausing it) rest on these figures. The callback only copies
// a rendered loop, so what is measured is the device's own thread.
//
//   tessaro-audio-device-probe [SECONDS]   (3 a figure by default)
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::int16_t> g_loop(2 * 44100, 0);
std::size_t g_next = 0;
std::atomic<Uint64> g_firstCallback{0};

void Copy(void*, Uint8* stream, int length) {
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  std::size_t samples = static_cast<std::size_t>(length) / sizeof(std::int16_t);
  while (samples > 0) {
    const std::size_t n = std::min(samples, g_loop.size() - g_next);
    std::memcpy(out, &g_loop[g_next], n * sizeof(std::int16_t));
    out += n;
    samples -= n;
    g_next = (g_next + n) % g_loop.size();
  }
  Uint64 none = 0;
  g_firstCallback.compare_exchange_strong(none, SDL_GetPerformanceCounter());
}

// Summed over the process's threads: run time (ns) and voluntary switches.
struct Usage {
  long long ns = 0;
  long long switches = 0;
};
Usage Now() {
  Usage usage;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream schedstat(task.path() / "schedstat");
    long long ns = 0;
    schedstat >> ns;
    usage.ns += ns;
    std::ifstream status(task.path() / "status");
    for (std::string word; status >> word;) {
      if (word == "voluntary_ctxt_switches:") {
        long long n = 0;
        status >> n;
        usage.switches += n;
      }
    }
  }
  return usage;
}

double Ms(Uint64 from, Uint64 to) {
  return static_cast<double>(to - from) * 1e3 / static_cast<double>(SDL_GetPerformanceFrequency());
}

SDL_AudioDeviceID Open(int frames) {
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = static_cast<Uint16>(frames);
  wanted.callback = &Copy;
  return SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
}

// CPU ms and wake-ups a second over `seconds`, after half a second to settle.
void Span(const char* what, int seconds) {
  SDL_Delay(500);
  const Usage a = Now();
  SDL_Delay(static_cast<Uint32>(seconds * 1000));
  const Usage b = Now();
  std::printf("%-34s %8.2f ms CPU a second %7.1f wake-ups a second\n", what,
              static_cast<double>(b.ns - a.ns) / 1e6 / seconds, static_cast<double>(b.switches - a.switches) / seconds);
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  if (SDL_Init(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "no audio: %s\n", SDL_GetError());
    return 1;
  }
  std::printf("driver: %s\n", SDL_GetCurrentAudioDriver());
  for (const int frames : {1024, 2048, 4096, 8192, 16384}) {
    const SDL_AudioDeviceID device = Open(frames);
    if (device == 0) {
      std::fprintf(stderr, "cannot open: %s\n", SDL_GetError());
      return 1;
    }
    SDL_PauseAudioDevice(device, 0);
    const std::string what = "playing, " + std::to_string(frames) + "-frame buffer";
    Span(what.c_str(), seconds);
    if (frames == 1024) {
      SDL_PauseAudioDevice(device, 1);
      Span("paused, 1024-frame buffer", seconds);
      g_firstCallback = 0;
      const Uint64 resumed = SDL_GetPerformanceCounter();
      SDL_PauseAudioDevice(device, 0);
      while (g_firstCallback == 0) SDL_Delay(0);
      std::printf("%-34s %8.2f ms\n", "resumed to its first callback", Ms(resumed, g_firstCallback));
    }
    const Uint64 closing = SDL_GetPerformanceCounter();
    SDL_CloseAudioDevice(device);
    std::printf("%-34s %8.2f ms\n", "closing waits", Ms(closing, SDL_GetPerformanceCounter()));
  }
  Span("closed", seconds);
  double worst = 0, sum = 0;
  constexpr int kOpens = 20;
  for (int i = 0; i < kOpens; ++i) {
    g_firstCallback = 0;
    const Uint64 opening = SDL_GetPerformanceCounter();
    const SDL_AudioDeviceID device = Open(1024);
    SDL_PauseAudioDevice(device, 0);
    while (g_firstCallback == 0) SDL_Delay(0);
    const double ms = Ms(opening, g_firstCallback);
    sum += ms;
    worst = std::max(worst, ms);
    SDL_CloseAudioDevice(device);
  }
  std::printf("%-34s %8.2f ms mean, %.2f ms worst (%d opens)\n", "opened to its first callback", sum / kOpens, worst,
              kOpens);
  SDL_Quit();
  return 0;
}
