#pragma once

#include "engine/render/sprite.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

/// Nine-sliced sprites drawn once at their size on screen, for the software renderer. SDL
/// picks other texels for a scaled slice drawn under a clip than for the same slice drawn
/// whole, so a panel drawn straight makes every redrawn box that touches it grow over all of
/// it. Its copy is blended one texel per pixel, which gives the same pixels clipped or not.
/// A copy holds the slices stretched, untinted and unblended, as SDL stretches a smoothly
/// scaled texture before it blends it; the tint goes on as the copy is blended, so a fading
/// or recoloured panel keeps its copy. Copies not used in a frame are released at its end.
class SlicedTextureCache {
 public:
  SlicedTextureCache() = default;
  ~SlicedTextureCache();
  SlicedTextureCache(const SlicedTextureCache&) = delete;
  SlicedTextureCache& operator=(const SlicedTextureCache&) = delete;

  /// The copy of `source` (the texture of `sprite`) drawn by `vertices` and `indices`, in
  /// the copy's own pixels, on a copy of `width` × `height`. Made on the second frame in a
  /// row it is asked for; null until then (draw the slices straight meanwhile).
  [[nodiscard]] SDL_Texture* Get(SDL_Renderer* renderer, const SpritePtr& sprite, SDL_Texture* source,
                                 std::span<const SDL_Vertex> vertices, std::span<const int> indices, int width,
                                 int height);
  /// Ends a frame: copies it did not use are released.
  void EndFrame();
  void Reset();
  void Forget();
  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  /// Copies made so far.
  [[nodiscard]] std::uint64_t writes() const { return writes_; }
  /// The copies made since `ForgetRecentWrites`.
  [[nodiscard]] const std::vector<const SDL_Texture*>& recentWrites() const { return recent_; }
  void ForgetRecentWrites() { recent_.clear(); }

 private:
  struct Entry {
    std::weak_ptr<Sprite> sprite;
    const Sprite* address = nullptr;
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* texture = nullptr;
    std::uint64_t firstFrame = 0;
    std::uint64_t lastFrame = 0;
  };
  [[nodiscard]] static bool Same(const Entry& entry, const SpritePtr& sprite, std::span<const SDL_Vertex> vertices,
                                 std::span<const int> indices, int width, int height);
  SDL_Texture* Make(SDL_Renderer* renderer, SDL_Texture* source, const Entry& entry);

  // A handful at a time (the panels on screen): looked through in order.
  std::vector<Entry> entries_;
  std::uint64_t frame_ = 0;
  std::uint64_t writes_ = 0;
  std::vector<const SDL_Texture*> recent_;
};

}  // namespace engine
