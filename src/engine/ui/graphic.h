#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

/// Something the canvas draws in its rectangle: an image or a text. Raycast targets receive
/// pointer events from the event system.
class Graphic : public Component {
 public:
  Color color = Color::white();
  bool raycastTarget = true;
};

}  // namespace engine
