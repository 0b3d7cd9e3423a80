#include "engine/render/tinted_texture_cache.h"

#include "engine/render/target_copy.h"

#include <SDL.h>

#include <functional>

namespace engine {

std::size_t TintedTextureCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<const void*>()(k.sprite);
  for (std::uint64_t part : {k.version, static_cast<std::uint64_t>(k.tint), static_cast<std::uint64_t>(k.width),
                             static_cast<std::uint64_t>(k.height)}) {
    h ^= std::hash<std::uint64_t>()(part) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  }
  return h;
}

TintedTextureCache::~TintedTextureCache() { Reset(); }

SDL_Texture* TintedTextureCache::Get(SDL_Renderer* renderer, SDL_Texture* source, const SpritePtr& sprite,
                                     const Key& key) {
  auto [it, added] = entries_.try_emplace(key);
  Entry& entry = it->second;
  if (added || entry.sprite.lock() != sprite) {
    // A new request, or another sprite that now lives at the same address.
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry = Entry{sprite, nullptr, frame_, frame_};
    return nullptr;
  }
  entry.lastFrame = frame_;
  if (!entry.texture && entry.firstFrame < frame_) entry.texture = Make(renderer, source, key);
  return entry.texture;
}

SDL_Texture* TintedTextureCache::Make(SDL_Renderer* renderer, SDL_Texture* source, const Key& key) {
  SDL_Texture* copy = DrawIntoNewCopy(renderer, key.width, key.height, [&](SDL_Texture* target) {
    // A straight copy first, then the tint applied to the copy where it lies: scaling and
    // tinting in one copy makes SDL's software renderer scale into a temporary picture of the
    // copy's size first, which at start-up (the board plate) is the largest thing alive.
    // The result is the same: SDL scales before it tints either way.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_RenderCopy(renderer, source, nullptr, nullptr);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    if (key.tint == 0xFFFFFFFFu) return;
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(target, key.tint & 0xFF, (key.tint >> 8) & 0xFF, (key.tint >> 16) & 0xFF);
    SDL_SetTextureAlphaMod(target, (key.tint >> 24) & 0xFF);
    SDL_RenderCopy(renderer, target, nullptr, nullptr);
    SDL_SetTextureColorMod(target, 255, 255, 255);
    SDL_SetTextureAlphaMod(target, 255);
  });
  if (copy) {
    ++writes_;
    recent_.push_back(copy);
  }
  return copy;
}

void TintedTextureCache::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.lastFrame < frame_ || it->second.sprite.expired()) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

void TintedTextureCache::Reset() {
  for (auto& [key, entry] : entries_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
  entries_.clear();
}

}  // namespace engine
