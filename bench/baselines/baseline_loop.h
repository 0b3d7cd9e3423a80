#pragma once

// The loop both baseline programs share: a resizable SDL2 window on the renderer the game
// would use, events read every frame, frames paced to 60 per second the way the game paces
// them (sleep until the frame's start plus 1/60 s), and an exit after N presented frames
// (--frames N), on closing the window, or on SIGTERM / SIGINT.
//
//   PROGRAM [--frames N] [--renderer software|auto] [--size WxH] [extra options...]

#include <SDL.h>

#include "engine/backend/first_frame_report.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace baseline {

struct Options {
  long frames = -1;
  bool software = true;
  int width = 540;
  int height = 960;
  std::vector<std::string> rest;
};

inline volatile std::sig_atomic_t stop = 0;
inline void OnSignal(int) { stop = 1; }

inline bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--frames" && hasValue) {
      o.frames = std::strtol(argv[++i], nullptr, 10);
    } else if (a == "--renderer" && hasValue) {
      o.software = std::strcmp(argv[++i], "software") == 0;
    } else if (a == "--size" && hasValue) {
      if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2) return false;
    } else {
      o.rest.push_back(a);
    }
  }
  return true;
}

/// Opens the window and runs `draw(renderer)` once a frame before presenting it. `setUp`
/// runs once the renderer exists (fonts, textures). Returns the process status.
inline int Run(const char* title, const Options& o, const std::function<bool(SDL_Renderer*)>& setUp,
               const std::function<void(SDL_Renderer*)>& draw) {
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);
  if (o.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "%s: SDL: %s\n", title, SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, o.software ? SDL_RENDERER_SOFTWARE : 0) : nullptr;
  if (!renderer || !setUp(renderer)) {
    std::fprintf(stderr, "%s: cannot start: %s\n", title, SDL_GetError());
    return 1;
  }
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const Uint64 start = SDL_GetPerformanceCounter();
  auto now = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency; };
  long presented = 0;
  bool quit = false;
  while (!quit && !stop && (o.frames < 0 || presented < o.frames)) {
    const double frameStart = now();
    SDL_Event event;
    while (SDL_PollEvent(&event)) quit |= event.type == SDL_QUIT;
    draw(renderer);
    SDL_RenderPresent(renderer);
    engine::ReportFirstFrame();
    ++presented;
    const double remaining = frameStart + 1.0 / 60.0 - now();
    if (remaining > 0 && (o.frames < 0 || presented < o.frames)) SDL_Delay(static_cast<Uint32>(remaining * 1000.0));
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace baseline
