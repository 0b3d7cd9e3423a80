#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Draws a sprite (or a plain rectangle of `color` when it has none) in the object's
/// rectangle, tinted by `color`.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  SpritePtr sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
  /// 2 top, 3 left.
  int fillOrigin = 0;
  /// Share of the picture shown when filled, 0 to 1.
  float fillAmount = 1.f;
  bool fillClockwise = true;
  /// Keeps the sprite's aspect inside the rectangle instead of stretching it.
  bool preserveAspect = false;
};

}  // namespace engine
