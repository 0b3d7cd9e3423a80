#pragma once

#include <memory>

#include "engine/ui/canvas.h"
#include "framework/interpolation/interpolation.h"

namespace zarnith {

/// Fades of a canvas group through the framework's interpolations. Each returns the
/// interpolation, bound to the group's object and not started.
class CanvasGroupExtensions {
 public:
  /// Sets the group's opacity to `from` at once; the interpolation takes it to `to` over
  /// `duration` seconds.
  static std::shared_ptr<Interpolation<float>> DOFade(engine::CanvasGroup& canvas, float from, float to,
                                                      float duration);
  /// Activates the group's object, then fades from 0 to 1.
  static std::shared_ptr<Interpolation<float>> DOFadeIn(engine::CanvasGroup& canvas, float duration);
  /// Fades from 1 to 0, then deactivates the group's object.
  static std::shared_ptr<Interpolation<float>> DOFadeOut(engine::CanvasGroup& canvas, float duration);
};

}  // namespace zarnith
