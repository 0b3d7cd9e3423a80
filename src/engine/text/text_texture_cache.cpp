/*
 * Keeps one drawn texture per text, found by the component's handle, and redraws it when its key
 * differs from the stored one. A redraw decodes the string, fits it, rasterizes coverage and
 * uploads that as white pixels with alpha. The cache owns the textures, so a pointer from Get
 * lasts only until that text changes, its entry is dropped or the cache is reset.
 */
#include "engine/text/text_texture_cache.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/text/text_fitting.h"
#include "engine/text/text_rasterizer.h"
#include "engine/text/utf8.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

int HorizontalPart(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }
int VerticalPart(TextAnchor anchor) { return static_cast<int>(anchor) / 3; }

// SDL frees a renderer's textures along with it, so this must run while the renderer exists, or
// after Forget has emptied the map.
TextTextureCache::~TextTextureCache() { Reset(); }

TextTexture TextTextureCache::Get(SDL_Renderer* renderer, const Text& text, Vector2 rectSize, float pixelsPerUnit) {
  // Whatever affects the pixels has to be in the key, or a change to it would go on showing the
  // old texture. The alignment is the placed one, so a switch of reading direction also redraws.
  Key key{text.text,
          text.font,
          text.fontSize,
          text.minSize,
          text.bestFit,
          text.wrap,
          text.lineSpacing,
          PlacedAlignment(text),
          static_cast<int>(std::lround(rectSize.x * pixelsPerUnit)),
          static_cast<int>(std::lround(rectSize.y * pixelsPerUnit)),
          pixelsPerUnit,
          text.pointsAlongReading && text.gameObject() && text.transform().rightToLeft()};
  Entry& entry = entries_[text.handle()];
  if (entry.made && entry.key == key) return entry.drawn;
  if (entry.drawn.texture) SDL_DestroyTexture(entry.drawn.texture);
  // Marked as made before any early return, so an empty result is remembered too and not worked
  // out again on each call.
  entry = Entry{key, {}, true};
  if (text.text.empty() || text.fontSize <= 0) return entry.drawn;

  const std::u32string chars = DecodeUtf8(text.text);
  const FittedText layout = FitText(text, chars, key.widthPixels, key.heightPixels, pixelsPerUnit);
  const TextRasterizer raster(text.font, layout.pixelSize);
  if (!raster.ok()) return entry.drawn;
  // The cast relies on HorizontalAlign listing left, centre and right in the order of the anchor's
  // columns 0, 1 and 2.
  const auto align = static_cast<HorizontalAlign>(HorizontalPart(PlacedAlignment(text)));
  const TextBitmap bitmap = raster.Render(layout.lines, align, text.lineSpacing);
  if (bitmap.width <= 0 || bitmap.height <= 0) return entry.drawn;

  std::vector<std::uint32_t> argb(bitmap.alpha.size());
  const auto width = static_cast<std::size_t>(bitmap.width);
  for (std::size_t i = 0; i < argb.size(); ++i) {
    // Mirrored in the pixels, not by the quad: the software renderer may draw a quad as a copy.
    const std::size_t column = i % width;
    // Reverses the column within its row: at width 4, pixel 5 is column 1 of row 1 and reads from
    // 4 + (3 - 1) = 6.
    const std::size_t from = key.mirrored ? i - column + (width - 1 - column) : i;
    argb[i] = 0x00FFFFFFu | static_cast<std::uint32_t>(bitmap.alpha[from]) << 24;
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  if (!texture) {
    LogError("engine", "cannot make a text texture {}x{}: {}", bitmap.width, bitmap.height, SDL_GetError());
    return entry.drawn;
  }
  // The last argument is the row length in bytes, four for each ARGB pixel.
  SDL_UpdateTexture(texture, nullptr, argb.data(), bitmap.width * 4);
  ++writes_;
  recent_.push_back(texture);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  entry.drawn = {texture, bitmap.width, bitmap.height};
  return entry.drawn;
}

void TextTextureCache::DropUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // A handle that no longer resolves belongs to a destroyed component. Erasing returns the next
    // iterator, so the loop advances only in the other branch.
    if (!Object::Resolve(it->first)) {
      if (it->second.drawn.texture) SDL_DestroyTexture(it->second.drawn.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextTextureCache::Reset() {
  for (auto& [handle, entry] : entries_) {
    if (entry.drawn.texture) SDL_DestroyTexture(entry.drawn.texture);
  }
  entries_.clear();
}

}  // namespace engine
