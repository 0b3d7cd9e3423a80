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
  /// It points one way (an arrow, a back or undo sign): inside an object laid out right to
  /// left it is drawn mirrored, so it points along the reading. Nothing else ever is.
  bool pointsAlongReading = false;
};

}  // namespace engine
