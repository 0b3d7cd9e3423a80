#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace app {

/// Scene wiring of a screen: when the screen's content is shown, its window is pushed onto
/// the application controller's window stack (once; the stack keeps first pushes only).
/// The game-play window is pushed this way, so losing focus during a game saves it.
class PushWindowOnShow : public engine::Component {
 public:
  /// The window object whose name the stack's readers compare.
  engine::Ref<engine::GameObject> window;

  void OnEnable() override;
};

}  // namespace app
