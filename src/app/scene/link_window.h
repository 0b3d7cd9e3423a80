#pragma once

#include "engine/core/game_object.h"

namespace game {
class LinkManager;
}

namespace app {

class ThemedLook;

/// The link dialog "Link" of a cross-promoted game: its icon, "Download" (opens its store
/// page) and the close cross.
class LinkWindow {
 public:
  static game::LinkManager* Build(engine::GameObject* canvas, ThemedLook& look);
};

}  // namespace app
