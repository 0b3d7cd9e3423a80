/*
 * Keeps one texture per distinct sliced drawing, keyed by sprite, version, size and geometry, and
 * lives by a frame counter. Get finds or records an entry and, from a later frame on, has Make
 * render it; EndFrame, due once after a frame's Get calls, drops stale entries and advances the
 * counter. The cache owns the textures it returns, so a caller may use one only until EndFrame or
 * Reset destroys it.
 */
#include "engine/render/sliced_texture_cache.h"

#include "engine/render/target_copy.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

SlicedTextureCache::~SlicedTextureCache() { Reset(); }

bool SlicedTextureCache::Same(const Entry& entry, const SpritePtr& sprite, std::span<const SDL_Vertex> vertices,
                              std::span<const int> indices, int width, int height) {
  // The sizes must match before the contents are compared, since std::equal below reads as many
  // elements from the entry as the spans hold.
  if (entry.address != sprite.get() || entry.version != sprite->version || entry.width != width ||
      entry.height != height || entry.vertices.size() != vertices.size() || entry.indices.size() != indices.size()) {
    return false;
  }
  // Vertex colour is left out, so a change of tint alone still finds the entry.
  const auto sameVertex = [](const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
           a.tex_coord.y == b.tex_coord.y;
  };
  return std::equal(vertices.begin(), vertices.end(), entry.vertices.begin(), sameVertex) &&
         std::equal(indices.begin(), indices.end(), entry.indices.begin());
}

SDL_Texture* SlicedTextureCache::Get(SDL_Renderer* renderer, const SpritePtr& sprite, SDL_Texture* source,
                                     std::span<const SDL_Vertex> vertices, std::span<const int> indices, int width,
                                     int height) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return Same(e, sprite, vertices, indices, width, height); });
  if (it != entries_.end() && it->sprite.lock() != sprite) {
    // Another sprite now lives at the same address.
    if (it->texture) SDL_DestroyTexture(it->texture);
    entries_.erase(it);
    it = entries_.end();
  }
  if (it == entries_.end()) {
    entries_.push_back({sprite,
                        sprite.get(),
                        sprite->version,
                        width,
                        height,
                        {vertices.begin(), vertices.end()},
                        {indices.begin(), indices.end()},
                        nullptr,
                        frame_,
                        frame_});
    return nullptr;
  }
  it->lastFrame = frame_;
  // An entry first asked for in frame 5 stays null for every call in frame 5 and is made in frame
  // 6. If Make fails the texture stays null, so the next call tries again.
  if (!it->texture && it->firstFrame < frame_) it->texture = Make(renderer, source, *it);
  return it->texture;
}

SDL_Texture* SlicedTextureCache::Make(SDL_Renderer* renderer, SDL_Texture* source, const Entry& entry) {
  SDL_Texture* copy = DrawIntoNewCopy(renderer, entry.width, entry.height, [&](SDL_Texture*) {
    // The very calls that draw the slices on screen, moved by whole pixels and unblended: each
    // pixel takes the texel the screen's would blend, colour and alpha as they are.
    SDL_BlendMode sourceBlend = SDL_BLENDMODE_BLEND;
    // The blend mode belongs to the shared source texture, so it is put back after the draw.
    SDL_GetTextureBlendMode(source, &sourceBlend);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, source, entry.vertices.data(), static_cast<int>(entry.vertices.size()),
                       entry.indices.data(), static_cast<int>(entry.indices.size()));
    SDL_SetTextureBlendMode(source, sourceBlend);
  });
  if (copy) {
    ++writes_;
    recent_.push_back(copy);
  }
  return copy;
}

void SlicedTextureCache::EndFrame() {
  std::erase_if(entries_, [this](const Entry& e) {
    // Runs before the counter moves: an entry last used in frame 5 survives the end of frame 5 and
    // goes at the end of frame 6.
    const bool drop = e.lastFrame < frame_ || e.sprite.expired();
    if (drop && e.texture) SDL_DestroyTexture(e.texture);
    return drop;
  });
  ++frame_;
}

void SlicedTextureCache::Reset() {
  for (const Entry& e : entries_) {
    if (e.texture) SDL_DestroyTexture(e.texture);
  }
  entries_.clear();
}

// Unlike Reset, leaves the textures undestroyed, which fits only when they are already gone, as
// after SDL_DestroyRenderer.
void SlicedTextureCache::Forget() { entries_.clear(); }

}  // namespace engine
