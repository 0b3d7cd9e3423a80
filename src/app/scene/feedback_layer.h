#pragma once

#include "engine/core/game_object.h"

namespace app {

/// The game screen's feedback: popups over the board, "New best!", and the timer's m:ss.
struct FeedbackLayer {
  /// Builds them under the screen's content; the clock goes into the time bar object.
  static void Build(engine::GameObject* content, engine::GameObject* timerBar);
};

}  // namespace app
