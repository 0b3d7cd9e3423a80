#include "engine/render/sprite_texture_cache.h"

#include "engine/core/log.h"

#include <SDL.h>

#include <utility>

namespace engine {

SpriteTextureCache::~SpriteTextureCache() { Reset(); }

SDL_Texture* SpriteTextureCache::Get(SDL_Renderer* renderer, const SpritePtr& sprite) {
  if (!sprite || sprite->width <= 0 || sprite->height <= 0) return nullptr;
  const auto found = entries_.find(sprite.get());
  if (found != entries_.end()) {
    Entry& entry = found->second;
    // A sprite freed and another allocated at the same address must not reuse the texture.
    if (entry.texture && entry.sprite.lock() != sprite) {
      SDL_DestroyTexture(entry.texture);
      entry = Entry{};
    }
    if (entry.texture && entry.version == sprite->version) return entry.texture;
  }
  // Read through a const sprite: reading leaves a painted sprite free to let go of its pixels.
  const std::vector<std::uint32_t>& pixels = std::as_const(*sprite).pixels();
  if (pixels.size() < static_cast<std::size_t>(sprite->width) * static_cast<std::size_t>(sprite->height))
    return nullptr;
  Entry& entry = entries_[sprite.get()];
  if (entry.texture && (entry.width != sprite->width || entry.height != sprite->height)) {
    SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
  }
  if (!entry.texture) {
    // ARGB textures: SDL's software blitters tint and blend them several times faster than RGBA.
    entry.texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, sprite->width, sprite->height);
    if (!entry.texture) {
      LogError("engine", "cannot upload sprite '{}': {}", sprite->name, SDL_GetError());
      entries_.erase(sprite.get());
      return nullptr;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
  }
  // A scratch copy of one sprite's size, let go of after: sprites are uploaded rarely.
  std::vector<std::uint32_t> upload(pixels.size());
  SDL_ConvertPixels(sprite->width, sprite->height, SDL_PIXELFORMAT_RGBA32, pixels.data(), sprite->width * 4,
                    SDL_PIXELFORMAT_ARGB8888, upload.data(), sprite->width * 4);
  SDL_UpdateTexture(entry.texture, nullptr, upload.data(), sprite->width * 4);
  ++writes_;
  entry.sprite = sprite;
  entry.version = sprite->version;
  entry.width = sprite->width;
  entry.height = sprite->height;
  // The texture holds the picture now; a sprite that can paint it again need not.
  sprite->ReleasePixels();
  return entry.texture;
}

void SpriteTextureCache::DropUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.sprite.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void SpriteTextureCache::Reset() {
  for (auto& [key, entry] : entries_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
  entries_.clear();
}

}  // namespace engine
