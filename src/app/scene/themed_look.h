#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace app {

/// How the screen builders make an element follow the theme: each call puts the matching
/// themed handler on the element's object (camera, image or label) with the dark and the
/// light colour, and from then on the handler recolours it on every theme change. Board
/// cells and pieces are not its business: the board and the pieces colour themselves.
class ThemedLook : public engine::Component {
 public:
  /// An image gets a sprite handler, a label a text handler; the colour of the current
  /// theme is set at once.
  void Add(engine::Graphic* graphic, engine::Color dark, engine::Color light);
  void Add(engine::Camera* camera, engine::Color dark, engine::Color light);
};

}  // namespace app
