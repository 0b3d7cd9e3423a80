#pragma once

#include "engine/render/sprite.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// The renderer's copy of each sprite: uploaded on first use, uploaded again when the
/// sprite's `version` changes, released once the sprite itself is gone. Once uploaded, a
/// sprite that can paint its pixels again is asked to let go of them. A sprite that can be
/// painted at any size (`Sprite::paintAtSize`) and is shown smaller than it is drawn is
/// uploaded at the size shown, painted anew when shown at one smaller size two draws in a
/// row (a size that changes every frame, as in an animation, keeps the texture there is).
/// Within one frame a texture once handed out is never destroyed (a call made earlier in the
/// frame still draws it) nor painted at another size: one picture shown at two sizes keeps
/// the texture of the first. Textures belong to one SDL renderer; when it is replaced they
/// are forgotten.
class SpriteTextureCache {
 public:
  SpriteTextureCache() = default;
  ~SpriteTextureCache();
  SpriteTextureCache(const SpriteTextureCache&) = delete;
  SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

  /// Pixels on screen the whole sprite covers; zero when unknown (rotated, partly shown).
  struct Shown {
    int width;
    int height;
  };

  /// The texture of `sprite` on `renderer`; null when the sprite has no pixels.
  [[nodiscard]] SDL_Texture* Get(SDL_Renderer* renderer, const SpritePtr& sprite, Shown shown = {0, 0});
  /// Ends a frame: releases the textures of sprites nobody holds any more, and those
  /// replaced during the frame before (a frame's calls may be sent again until the next).
  void DropUnused();
  /// Destroys every texture (their renderer is still alive).
  void Reset();
  /// Forgets every texture without destroying it: its renderer is gone and took them along.
  void Forget() {
    entries_.clear();
    retired_.clear();
  }
  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  /// Uploads so far.
  [[nodiscard]] std::uint64_t writes() const { return writes_; }
  /// The textures written since `ForgetRecentWrites`, one entry an upload.
  [[nodiscard]] const std::vector<const SDL_Texture*>& recentWrites() const { return recent_; }
  void ForgetRecentWrites() { recent_.clear(); }

 private:
  struct Entry {
    std::weak_ptr<Sprite> sprite;
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
    // The smaller size last asked for, which a second ask in a row paints at.
    Shown asked{0, 0};
    // The frame the texture was last handed out in.
    std::uint64_t handedOut = 0;
  };
  // Uploads `pixels` (straight RGBA, width × height) into the entry, remade at that size.
  bool Upload(SDL_Renderer* renderer, const SpritePtr& sprite, Entry& entry, const std::uint32_t* pixels, int width,
              int height);
  // The entry's texture at the size shown, painted at that size when it should be; null to
  // upload the sprite at its own size.
  SDL_Texture* AtShownSize(SDL_Renderer* renderer, const SpritePtr& sprite, Shown shown);
  // The entry's texture at the sprite's own size, uploaded when it is not current.
  SDL_Texture* AtOwnSize(SDL_Renderer* renderer, const SpritePtr& sprite);

  // Destroys the texture now, or at the frame's end when this frame handed it out.
  void Retire(Entry& entry);

  std::unordered_map<const Sprite*, Entry> entries_;
  // Textures replaced while a call of their frame may still draw them.
  struct Retired {
    SDL_Texture* texture;
    std::uint64_t frame;
  };
  std::vector<Retired> retired_;
  std::vector<const SDL_Texture*> recent_;
  std::uint64_t writes_ = 0;
  // Starts at 1 so that a new entry counts as not handed out.
  std::uint64_t frame_ = 1;
};

}  // namespace engine
