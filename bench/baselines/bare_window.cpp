// The first baseline: a bare SDL2 window that clears and presents at 60 frames a second.
#include "baseline_loop.h"

int main(int argc, char** argv) {
  baseline::Options options;
  if (!baseline::Parse(argc, argv, options) || !options.rest.empty()) {
    std::fprintf(stderr, "usage: baseline-window [--frames N] [--renderer software|auto] [--size WxH]\n");
    return 2;
  }
  return baseline::Run(
      "baseline-window", options, [](SDL_Renderer*) { return true; },
      [](SDL_Renderer* renderer) {
        SDL_SetRenderDrawColor(renderer, 16, 21, 38, 255);
        SDL_RenderClear(renderer);
      });
}
