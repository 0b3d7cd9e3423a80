#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// A named picture in CPU memory, straight (non-premultiplied) RGBA, 8 bits a channel, rows
/// top to bottom. The renderer uploads it lazily and again whenever `version` changes.
/// Its pixels may be painted late: a sprite made with `PaintLater` knows its size and
/// borders at once and runs its painter the first time anyone asks for `pixels()`, so a
/// picture nobody shows costs nothing; and since the painter can make the same pixels
/// again, the renderer lets go of them (`ReleasePixels`) once it holds its own copy.
/// Threads: until it is published (`SpriteLibrary` holds it), a sprite belongs to the one
/// thread that makes it, which may paint it anywhere (start-up workers paint theirs side by
/// side). From then on only the publishing thread, the main thread, touches it; debug builds
/// assert so on every access to its pixels.
struct Sprite {
  /// Fills `sprite.pixels()` (width × height) when the pixels are needed.
  using Painter = std::function<void(Sprite& sprite)>;

  std::string name;
  int width = 0;
  int height = 0;
  /// Nine-slice borders in pixels (left, bottom, right, top); all zero draws it stretched.
  float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
  std::uint64_t version = 0;
  /// Paints the same picture at another size (width × height pixels, as `pixels()`), for a
  /// picture shown smaller than it is drawn: the renderer then uploads only what it shows.
  /// Null for pictures that exist at their own size only. Stays when `PaintLater` is called.
  std::function<std::vector<std::uint32_t>(int width, int height)> paintAtSize;

  [[nodiscard]] bool sliced() const { return borderLeft + borderBottom + borderRight + borderTop > 0; }

  /// The pixels, 0xAABBGGRR (bytes R, G, B, A in memory), painted first when they are not
  /// there. Asked for through a non-const sprite they may be changed: from then on they
  /// are the sprite's own and are never released.
  [[nodiscard]] std::vector<std::uint32_t>& pixels();
  [[nodiscard]] const std::vector<std::uint32_t>& pixels() const;
  /// Drops the pixels there are and lets `painter` make them on first need (bumps
  /// `version`); null leaves the sprite with empty pixels of its own.
  void PaintLater(Painter painter);
  /// Frees the pixels when a painter can make the same again; false, and kept, otherwise.
  bool ReleasePixels();
  /// False while the pixels wait for a painter.
  [[nodiscard]] bool painted() const { return painted_; }
  /// How many times a painter has run (a released picture is painted again when needed).
  [[nodiscard]] int timesPainted() const { return timesPainted_; }
  /// The picture painted by `paintAtSize` at width × height; empty without one.
  [[nodiscard]] std::vector<std::uint32_t> PaintAt(int width, int height) const;
  /// How many times `PaintAt` has painted it.
  [[nodiscard]] int timesPaintedAtSize() const { return timesPaintedAtSize_; }

 private:
  friend class SpriteLibrary;
  void PaintNow() const;
  void AssertOwningThread() const;

  mutable std::vector<std::uint32_t> pixels_;
  mutable Painter painter_;
  mutable bool painted_ = true;
  mutable bool painting_ = false;
  mutable int timesPainted_ = 0;
  mutable int timesPaintedAtSize_ = 0;
  // The thread that published the sprite; none while it is still being made.
  std::thread::id publishedOn_;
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
