#include "engine/render/sprite.h"

namespace engine {

std::vector<std::uint32_t>& Sprite::pixels() {
  PaintNow();
  return pixels_;
}

const std::vector<std::uint32_t>& Sprite::pixels() const {
  PaintNow();
  return pixels_;
}

void Sprite::PaintLater(Painter painter) {
  pixels_.clear();
  pixels_.shrink_to_fit();
  painter_ = std::move(painter);
  ++version;
}

void Sprite::PaintNow() const {
  if (!painter_) return;
  // Taken out first: the painter reads and writes `pixels()` itself.
  Painter paint = std::move(painter_);
  painter_ = nullptr;
  paint(const_cast<Sprite&>(*this));
}

}  // namespace engine
