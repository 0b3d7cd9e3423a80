#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

namespace app {

/// Until the main screen exists the program opens straight into a game. A game saved at the
/// last launch comes first: the resume check opens it 0.2 s after start, so the chosen mode
/// waits for that check and opens only when no game was resumed.
class StartUpGame : public engine::Component {
 public:
  /// "hex", "bomb" or "timer".
  std::string mode = "hex";

  void Start() override;

 private:
  engine::Routine OpenUnlessResumed();
};

/// Opens a game of the mode at start-up: at once when the store holds no saved game,
/// otherwise after the resume check, if it resumed nothing. False, with `error`, for an
/// unknown mode or a scene without a game-play screen.
bool OpenStartUpGame(engine::Scene& scene, const std::string& mode, std::string& error);

}  // namespace app
