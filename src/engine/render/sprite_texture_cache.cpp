#include "engine/render/sprite_texture_cache.h"

#include "engine/core/log.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// Pixels converted for upload at a time (64 KB).
constexpr int kUploadBandPixels = 16384;
}  // namespace

SpriteTextureCache::~SpriteTextureCache() { Reset(); }

SDL_Texture* SpriteTextureCache::Get(SDL_Renderer* renderer, const SpritePtr& sprite, Shown shown) {
  if (!sprite || sprite->width <= 0 || sprite->height <= 0) return nullptr;
  const auto found = entries_.find(sprite.get());
  if (found != entries_.end()) {
    Entry& entry = found->second;
    // A sprite freed and another allocated at the same address must not reuse the texture.
    if (entry.texture && entry.sprite.lock() != sprite) {
      Retire(entry);
      entry = Entry{};
    }
  }
  SDL_Texture* texture = AtShownSize(renderer, sprite, shown);
  if (!texture) texture = AtOwnSize(renderer, sprite);
  if (texture) entries_[sprite.get()].handedOut = frame_;
  return texture;
}

SDL_Texture* SpriteTextureCache::AtOwnSize(SDL_Renderer* renderer, const SpritePtr& sprite) {
  Entry& entry = entries_[sprite.get()];
  if (entry.texture && entry.version == sprite->version && entry.width == sprite->width &&
      entry.height == sprite->height) {
    return entry.texture;
  }
  // Read through a const sprite: reading leaves a painted sprite free to let go of its pixels.
  const std::vector<std::uint32_t>& pixels = std::as_const(*sprite).pixels();
  if (pixels.size() < static_cast<std::size_t>(sprite->width) * static_cast<std::size_t>(sprite->height) ||
      !Upload(renderer, sprite, entry, pixels.data(), sprite->width, sprite->height)) {
    return nullptr;
  }
  // The texture holds the picture now; a sprite that can paint it again need not.
  sprite->ReleasePixels();
  return entry.texture;
}

SDL_Texture* SpriteTextureCache::AtShownSize(SDL_Renderer* renderer, const SpritePtr& sprite, Shown shown) {
  if (!sprite->paintAtSize || sprite->sliced() || shown.width <= 0 || shown.height <= 0 ||
      shown.width >= sprite->width || shown.height >= sprite->height) {
    return nullptr;
  }
  Entry& entry = entries_[sprite.get()];
  const bool current = entry.texture && entry.version == sprite->version;
  if (current && entry.width == shown.width && entry.height == shown.height) return entry.texture;
  // Uploaded at its own size, it is shown so somewhere else too: that texture serves both.
  if (current && entry.width == sprite->width && entry.height == sprite->height) return entry.texture;
  // Shown at another size earlier in this frame: painting this one would take that texture
  // from the calls already made, and the next frame would paint the other size again.
  if (current && entry.handedOut == frame_) return entry.texture;
  const bool twice = entry.asked.width == shown.width && entry.asked.height == shown.height;
  entry.asked = shown;
  // A size asked for once keeps the texture there is, scaled to it: sizes in motion change
  // every frame, and painting each would cost more than the frame.
  if (current && !twice) return entry.texture;
  const std::vector<std::uint32_t> pixels = sprite->PaintAt(shown.width, shown.height);
  if (pixels.size() < static_cast<std::size_t>(shown.width) * static_cast<std::size_t>(shown.height) ||
      !Upload(renderer, sprite, entry, pixels.data(), shown.width, shown.height)) {
    return nullptr;
  }
  // Full-size pixels painted ahead are not what is shown: they go, to be painted again if
  // ever needed.
  sprite->ReleasePixels();
  return entry.texture;
}

bool SpriteTextureCache::Upload(SDL_Renderer* renderer, const SpritePtr& sprite, Entry& entry,
                                const std::uint32_t* pixels, int width, int height) {
  if (entry.texture && (entry.width != width || entry.height != height)) Retire(entry);
  if (!entry.texture) {
    // ARGB textures: SDL's software blitters tint and blend them several times faster than RGBA.
    entry.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!entry.texture) {
      LogError("engine", "cannot upload sprite '{}': {}", sprite->name, SDL_GetError());
      entries_.erase(sprite.get());
      return false;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
  }
  // Converted a band of rows at a time through a small scratch buffer: a whole sprite's copy
  // would sit beside its pixels and its texture, which for the largest ones is a peak.
  const int bandRows = std::max(1, std::min(height, kUploadBandPixels / width));
  std::vector<std::uint32_t> band(static_cast<std::size_t>(width) * static_cast<std::size_t>(bandRows));
  for (int top = 0; top < height; top += bandRows) {
    const SDL_Rect rows{0, top, width, std::min(bandRows, height - top)};
    SDL_ConvertPixels(width, rows.h, SDL_PIXELFORMAT_RGBA32, pixels + static_cast<std::size_t>(top) * width, width * 4,
                      SDL_PIXELFORMAT_ARGB8888, band.data(), width * 4);
    SDL_UpdateTexture(entry.texture, &rows, band.data(), width * 4);
  }
  ++writes_;
  recent_.push_back(entry.texture);
  entry.sprite = sprite;
  entry.version = sprite->version;
  entry.width = width;
  entry.height = height;
  return true;
}

void SpriteTextureCache::Retire(Entry& entry) {
  if (entry.handedOut == frame_) {
    retired_.push_back({entry.texture, frame_});
  } else {
    SDL_DestroyTexture(entry.texture);
  }
  entry.texture = nullptr;
}

void SpriteTextureCache::DropUnused() {
  // Kept through the frame after: the frame just ended may still be drawn again whole.
  std::erase_if(retired_, [this](const Retired& r) {
    if (r.frame == frame_) return false;
    SDL_DestroyTexture(r.texture);
    return true;
  });
  ++frame_;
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
  for (const Retired& r : retired_) SDL_DestroyTexture(r.texture);
  retired_.clear();
  for (auto& [key, entry] : entries_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
  entries_.clear();
}

}  // namespace engine
