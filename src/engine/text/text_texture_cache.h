#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/font.h"
#include "engine/ui/text.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// A text drawn into a texture: white glyphs whose alpha is their coverage, so the colour
/// comes from the vertex colour when it is drawn. Sizes in texture pixels.
struct TextTexture {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

/// One texture per Text component, made again only when what shapes it changes (text, font,
/// size, wrap width, best fit, spacing, alignment, scale); colour and alpha are applied at
/// draw time. Entries of destroyed components are released by `DropUnused`.
class TextTextureCache {
 public:
  TextTextureCache() = default;
  ~TextTextureCache();
  TextTextureCache(const TextTextureCache&) = delete;
  TextTextureCache& operator=(const TextTextureCache&) = delete;

  /// The texture of `text` for its rectangle of `rectSize` canvas units, drawn at
  /// `pixelsPerUnit`. Empty (null texture) when there is nothing to draw.
  [[nodiscard]] TextTexture Get(SDL_Renderer* renderer, const Text& text, Vector2 rectSize, float pixelsPerUnit);
  void DropUnused();
  void Reset();
  void Forget() { entries_.clear(); }
  /// Textures made so far.
  [[nodiscard]] std::uint64_t writes() const { return writes_; }
  /// The textures made since `ForgetRecentWrites`.
  [[nodiscard]] const std::vector<const SDL_Texture*>& recentWrites() const { return recent_; }
  void ForgetRecentWrites() { recent_.clear(); }

 private:
  struct Key {
    std::string text;
    Font font;
    int fontSize = 0;
    int minSize = 0;
    bool bestFit = false;
    bool wrap = false;
    float lineSpacing = 0;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    int widthPixels = 0;
    int heightPixels = 0;
    float pixelsPerUnit = 0;
    // A sign that points along the reading, drawn mirrored (right to left).
    bool mirrored = false;
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    Key key;
    TextTexture drawn;
    bool made = false;  // also true when there turned out to be nothing to draw
  };
  struct HandleHash {
    std::size_t operator()(Handle h) const { return (static_cast<std::size_t>(h.generation) << 32) ^ h.index; }
  };
  std::unordered_map<Handle, Entry, HandleHash> entries_;
  std::uint64_t writes_ = 0;
  std::vector<const SDL_Texture*> recent_;
};

/// Left, centre or right part of an anchor.
[[nodiscard]] int HorizontalPart(TextAnchor anchor);
/// Upper (0), middle (1) or lower (2) part of an anchor.
[[nodiscard]] int VerticalPart(TextAnchor anchor);

}  // namespace engine
