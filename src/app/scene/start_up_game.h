#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

namespace app {

/// The mode asked for on the command line, opened over the main screen once every screen
/// has started (the main screen has taken its place on the window stack by then). A game
/// saved at the last launch comes first: the resume check opens it 0.2 s after start, so the
/// mode then waits for that check and opens only when no game was resumed.
class StartUpGame : public engine::Component {
 public:
  /// "hex", "bomb" or "timer".
  std::string mode = "hex";

  void Start() override;

 private:
  engine::Routine OpenUnlessResumed();
  void Open();
};

/// Adds the start-up game of the mode to the scene. False, with `error`, for an unknown
/// mode or a scene without a game-play screen.
bool OpenStartUpGame(engine::Scene& scene, const std::string& mode, std::string& error);

}  // namespace app
