#pragma once

#include "engine/render/sprite.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Ready-tinted, ready-scaled copies of sprites for the software renderer. SDL's software
/// blitter is several times slower when it has to tint or scale while blending; an image
/// that shows the same sprite, tint and pixel size two frames running gets a copy made
/// once, which is then blended one texel per pixel. Copies not used in a frame are released
/// at its end, so animated sizes and fades never pile up copies.
class TintedTextureCache {
 public:
  /// Which copy: the sprite (as uploaded), its tint as RGBA bytes, and the size in pixels.
  struct Key {
    const Sprite* sprite = nullptr;
    std::uint64_t version = 0;
    std::uint32_t tint = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Key&) const = default;
  };

  TintedTextureCache() = default;
  ~TintedTextureCache();
  TintedTextureCache(const TintedTextureCache&) = delete;
  TintedTextureCache& operator=(const TintedTextureCache&) = delete;

  /// The copy for `key`, made from `source` on the second frame in a row it is asked for;
  /// null until then (draw the sprite directly meanwhile).
  [[nodiscard]] SDL_Texture* Get(SDL_Renderer* renderer, SDL_Texture* source, const SpritePtr& sprite, const Key& key);
  /// Ends a frame: copies it did not use are released.
  void EndFrame();
  void Reset();
  void Forget() { entries_.clear(); }
  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  /// Copies made so far.
  [[nodiscard]] std::uint64_t writes() const { return writes_; }
  /// The copies made since `ForgetRecentWrites`.
  [[nodiscard]] const std::vector<const SDL_Texture*>& recentWrites() const { return recent_; }
  void ForgetRecentWrites() { recent_.clear(); }

 private:
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    std::weak_ptr<Sprite> sprite;
    SDL_Texture* texture = nullptr;
    std::uint64_t firstFrame = 0;
    std::uint64_t lastFrame = 0;
  };
  SDL_Texture* Make(SDL_Renderer* renderer, SDL_Texture* source, const Key& key);

  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::uint64_t frame_ = 0;
  std::uint64_t writes_ = 0;
  std::vector<const SDL_Texture*> recent_;
};

}  // namespace engine
