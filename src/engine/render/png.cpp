#include "engine/render/png.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

namespace engine {

bool SavePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  if (width <= 0 || height <= 0 ||
      rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    LogError("engine", "cannot save '{}': no picture of {}x{}", path, width, height);
    return false;
  }
  // SDL only reads from the buffer, but its API takes a mutable pointer.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    LogError("engine", "cannot save '{}': {}", path, SDL_GetError());
    return false;
  }
  const std::string temporary = path + ".tmp";
  const bool written = IMG_SavePNG(surface, temporary.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    LogError("engine", "cannot save '{}': {}", path, written ? "rename failed" : SDL_GetError());
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

SpritePtr LoadSpriteFile(const std::string& path, const std::string& name) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->width = rgba->w;
  sprite->height = rgba->h;
  sprite->pixels().resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(sprite->pixels().data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w),
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return sprite;
}

}  // namespace engine
