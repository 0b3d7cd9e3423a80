// The third baseline: the bare window drawn the way a desktop toolkit draws, only when
// something changed. It sleeps in SDL_WaitEvent and presents when the window is shown,
// exposed or resized, and while a button is held and the pointer moves (a square follows
// the pointer, as a dragged piece would). Nothing moves at rest, so nothing is drawn.
//
//   baseline-on-change [--frames N] [--renderer software|auto] [--size WxH]
#include "baseline_loop.h"

namespace {

bool ChangesPicture(const SDL_Event& event, bool held) {
  if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_RESTORED: return true;
      default: return false;
    }
  }
  return event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
         (event.type == SDL_MOUSEMOTION && held);
}

}  // namespace

int main(int argc, char** argv) {
  baseline::Options o;
  if (!baseline::Parse(argc, argv, o) || !o.rest.empty()) {
    std::fprintf(stderr, "usage: baseline-on-change [--frames N] [--renderer software|auto] [--size WxH]\n");
    return 2;
  }
  std::signal(SIGTERM, baseline::OnSignal);
  std::signal(SIGINT, baseline::OnSignal);
  if (o.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "baseline-on-change: SDL: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("baseline-on-change", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                        o.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, o.software ? SDL_RENDERER_SOFTWARE : 0) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "baseline-on-change: cannot start: %s\n", SDL_GetError());
    return 1;
  }
  long presented = 0;
  bool held = false, dirty = true;
  int x = 0, y = 0;
  while (!baseline::stop && (o.frames < 0 || presented < o.frames)) {
    if (dirty) {
      SDL_SetRenderDrawColor(renderer, 16, 21, 38, 255);
      SDL_RenderClear(renderer);
      if (held) {
        const SDL_Rect square{x - 40, y - 40, 80, 80};
        SDL_SetRenderDrawColor(renderer, 236, 240, 250, 255);
        SDL_RenderFillRect(renderer, &square);
      }
      SDL_RenderPresent(renderer);
      engine::ReportFirstFrame();
      ++presented;
      dirty = false;
      continue;
    }
    // SDL may go back to waiting when a signal interrupts it: the timeout bounds how late
    // SIGTERM is seen (one wake-up a second).
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, 1000)) continue;
    do {
      if (event.type == SDL_QUIT) baseline::stop = 1;
      if (event.type == SDL_MOUSEBUTTONDOWN) held = true;
      if (event.type == SDL_MOUSEBUTTONUP) held = false;
      if (event.type == SDL_MOUSEMOTION) {
        x = event.motion.x;
        y = event.motion.y;
      }
      dirty |= ChangesPicture(event, held);
    } while (SDL_PollEvent(&event));
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
