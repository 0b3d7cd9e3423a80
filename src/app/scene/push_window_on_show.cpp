/*
 * Hands the window to the controller on enable, if a controller exists.
 */
#include "app/scene/push_window_on_show.h"

#include "ui/game_controller.h"

namespace app {

void PushWindowOnShow::OnEnable() {
  if (game::GameController* shell = game::GameController::instance) shell->PushWindow(window.get());
}

}  // namespace app
