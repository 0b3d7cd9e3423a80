#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"

namespace game {

/// Makes the interface canvas scale by width or by height after the screen's shape: a
/// screen wider than the reference shape scales by height, an equal or taller one by width,
/// so the whole reference column always stays in view.
class CanvasFit : public engine::Component {
 public:
  /// The canvas scaler on the same object.
  engine::Ref<engine::CanvasScaler> GameCanvas;
  /// Screen height / screen width.
  float SystemNum = 0.f;
  /// Reference height / reference width of the scaler.
  float CanvasNum = 0.f;

  /// Measures the screen and the reference, then `SetCanvasBySize`.
  void Start() override;
  /// A desktop window can change its shape; the rule is applied again when it does.
  void Update() override;

  /// Match 1 (by height) when `SystemNum` < `CanvasNum`, else 0 (by width).
  void SetCanvasBySize();
  void SetMatch1();
  void SetMatch0();

 private:
  void Measure();
  int measuredWidth_ = 0;
  int measuredHeight_ = 0;
};

}  // namespace game
