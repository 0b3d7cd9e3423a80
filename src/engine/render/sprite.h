#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A named picture in CPU memory, straight (non-premultiplied) RGBA, 8 bits a channel, rows
/// top to bottom. The renderer uploads it lazily and again whenever `version` changes.
struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAABBGGRR, i.e. bytes R, G, B, A in memory
  /// Nine-slice borders in pixels (left, bottom, right, top); all zero draws it stretched.
  float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
  std::uint64_t version = 0;

  [[nodiscard]] bool sliced() const { return borderLeft + borderBottom + borderRight + borderTop > 0; }
};

using SpritePtr = std::shared_ptr<Sprite>;

/// Every sprite of the program by name ("Hex/Cell", "Flags/English_FLAG"...). Sprites drawn
/// by our own code are registered at start-up; files are loaded from the asset folder on
/// first use.
class SpriteLibrary {
 public:
  static void Register(SpritePtr sprite);
  /// The sprite of that name: registered, or else loaded from `<assets>/<name>.png`.
  /// Null (logged once) when there is none.
  [[nodiscard]] static SpritePtr Find(const std::string& name);
  /// True when `Find` would return a sprite (registered, or a file exists); never logs.
  [[nodiscard]] static bool Has(const std::string& name);
  /// Forgets every sprite and every name already reported missing.
  static void Clear();
  /// Where `<name>.png` files are looked up; TESSARO_ASSET_DIR unless set.
  static void SetAssetPath(const std::string& path);
  [[nodiscard]] static const std::string& assetPath();
};

}  // namespace engine
