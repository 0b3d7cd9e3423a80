#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class Scene;

/// Finds the interface graphics under a point. A graphic is hit when it is a raycast target,
/// enabled, on an active object under an enabled `Canvas`, outside every canvas group that
/// has `blocksRaycasts` off, and its world rectangle (rotation and scale applied) contains the
/// point. Canvases are taken in ascending `sortingOrder`, each in depth-first hierarchy
/// order, which is the drawing order.
class GraphicRaycaster {
 public:
  /// Every hit at `worldPoint`, topmost (last drawn) first.
  [[nodiscard]] static std::vector<RaycastResult> RaycastAll(const Scene& scene, Vector2 worldPoint);
  /// True when the object's rectangle contains the world point.
  [[nodiscard]] static bool RectContains(const GameObject& object, Vector2 worldPoint);
};

}  // namespace engine
