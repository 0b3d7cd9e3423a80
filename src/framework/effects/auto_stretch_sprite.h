#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace zarnith {

/// Stretches the sprite on its object (its `Image`) to fill the main camera's view: after a
/// scale of 1, its world bounds size s gives the scale (view width / s.x, view height / s.y,
/// 1), the view being 2 × the orthographic size high and as wide as the screen's aspect.
class AutoStretchSprite : public engine::Component {
 public:
  /// Resize again at every fixed step.
  bool ExecuteOnUpdate = false;
  engine::Ref<engine::Image> spriteRenderer;
  engine::Ref<engine::Camera> mainCamera;

  /// Takes the main camera and the sprite, then resizes.
  void Start() override;
  void FixedUpdate() override;
  /// Scales the object to the view; nothing without a sprite or a camera.
  void Resize();
};

}  // namespace zarnith
