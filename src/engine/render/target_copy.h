#pragma once

#include <SDL.h>

namespace engine {

/// A transparent `width` × `height` texture the renderer draws into with `draw` (called while
/// it is the target), for the software renderer's ready-made copies. The renderer's target and
/// draw blend mode are put back after; the copy blends when drawn. Null if SDL cannot make it.
template <typename Draw>
[[nodiscard]] SDL_Texture* DrawIntoNewCopy(SDL_Renderer* renderer, int width, int height, Draw&& draw) {
  SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, copy);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  draw(copy);
  SDL_SetRenderTarget(renderer, previousTarget);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  return copy;
}

}  // namespace engine
