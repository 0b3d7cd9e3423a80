#pragma once

#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace engine {

/// Space kept free inside a layout's rectangle, in canvas units.
struct RectOffset {
  float left = 0.f;
  float right = 0.f;
  float top = 0.f;
  float bottom = 0.f;
};

/// Lays its active children out left to right inside its rectangle (less `padding`), each
/// `spacing` apart, the row placed by `childAlignment`. Children keep their own sizes unless
/// the group controls them: `childControlWidth` shares the inner width equally, and
/// `childControlHeight` gives each child the inner height. Runs in every LateUpdate, and at
/// once through `Rebuild`.
class HorizontalLayoutGroup : public Component {
 public:
  RectOffset padding;
  float spacing = 0.f;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = false;
  bool childControlHeight = false;
  /// Lays the children right to left in hierarchy order.
  bool reverseArrangement = false;

  /// Places (and, where controlled, sizes) the children now.
  void Rebuild();
  /// Lays the children out every frame, after the game moved things in Update.
  void LateUpdate() override { Rebuild(); }
};

}  // namespace engine
