#include "engine/render/sprite.h"

#include "engine/core/assert.h"

namespace engine {

void Sprite::AssertOwningThread() const {
  TESSARO_ASSERT(publishedOn_ == std::thread::id() || publishedOn_ == std::this_thread::get_id(),
                 "a published sprite touched off the main thread");
}

std::vector<std::uint32_t>& Sprite::pixels() {
  AssertOwningThread();
  PaintNow();
  // Whoever may write them now owns them; a painter's own writes are its picture.
  if (!painting_) painter_ = nullptr;
  return pixels_;
}

const std::vector<std::uint32_t>& Sprite::pixels() const {
  AssertOwningThread();
  PaintNow();
  return pixels_;
}

std::vector<std::uint32_t> Sprite::PaintAt(int width, int height) const {
  AssertOwningThread();
  if (!paintAtSize) return {};
  ++timesPaintedAtSize_;
  return paintAtSize(width, height);
}

void Sprite::PaintLater(Painter painter) {
  AssertOwningThread();
  pixels_.clear();
  pixels_.shrink_to_fit();
  painted_ = !painter;
  painter_ = std::move(painter);
  ++version;
}

bool Sprite::ReleasePixels() {
  AssertOwningThread();
  if (!painter_ || !painted_ || painting_) return false;
  pixels_.clear();
  pixels_.shrink_to_fit();
  painted_ = false;
  return true;
}

void Sprite::PaintNow() const {
  if (painted_ || painting_ || !painter_) return;
  // Taken out while it runs: it reads and writes `pixels()` itself, and may replace itself.
  Painter paint = std::move(painter_);
  painter_ = nullptr;
  painting_ = true;
  auto& self = const_cast<Sprite&>(*this);
  // Painting is no change: the version was bumped when the painter was set, and a picture
  // painted again after `ReleasePixels` is the one already uploaded.
  const std::uint64_t before = version;
  paint(self);
  self.version = before;
  painting_ = false;
  painted_ = true;
  ++timesPainted_;
  if (!painter_) painter_ = std::move(paint);
}

}  // namespace engine
