// The second baseline: the bare window plus SDL2_ttf with two Noto fonts (a Latin face and
// the CJK collection) drawing one line of text each frame. The line is shaped and rasterised
// once into a texture, as any program that draws a still line would do, and copied every
// frame.
//
//   baseline-ttf LATIN_FONT CJK_FONT [--frames N] [--renderer software|auto] [--size WxH]
#include <SDL_ttf.h>

#include "baseline_loop.h"

int main(int argc, char** argv) {
  baseline::Options options;
  if (!baseline::Parse(argc, argv, options) || options.rest.size() != 2) {
    std::fprintf(stderr,
                 "usage: baseline-ttf LATIN_FONT CJK_FONT [--frames N] [--renderer software|auto] [--size WxH]\n");
    return 2;
  }
  SDL_Texture* line[2] = {nullptr, nullptr};
  SDL_Rect where[2] = {};
  TTF_Font* fonts[2] = {nullptr, nullptr};
  const int status = baseline::Run(
      "baseline-ttf", options,
      [&](SDL_Renderer* renderer) {
        if (TTF_Init() != 0) return false;
        fonts[0] = TTF_OpenFont(options.rest[0].c_str(), 48);
        fonts[1] = TTF_OpenFontIndex(options.rest[1].c_str(), 48, 0);
        if (!fonts[0] || !fonts[1]) return false;
        const char* texts[2] = {"Score 12345 ", "\xe3\x82\xb9\xe3\x82\xb3\xe3\x82\xa2"};  // "スコア"
        int x = 40;
        for (int i = 0; i < 2; ++i) {
          SDL_Surface* surface = TTF_RenderUTF8_Blended(fonts[i], texts[i], SDL_Color{236, 240, 250, 255});
          if (!surface) return false;
          line[i] = SDL_CreateTextureFromSurface(renderer, surface);
          where[i] = {x, 120, surface->w, surface->h};
          x += surface->w;
          SDL_FreeSurface(surface);
        }
        return line[0] && line[1];
      },
      [&](SDL_Renderer* renderer) {
        SDL_SetRenderDrawColor(renderer, 16, 21, 38, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < 2; ++i) SDL_RenderCopy(renderer, line[i], nullptr, &where[i]);
      });
  for (TTF_Font* font : fonts) {
    if (font) TTF_CloseFont(font);
  }
  TTF_Quit();
  return status;
}
