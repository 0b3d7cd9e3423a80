#pragma once

#include <map>
#include <vector>

#include "engine/core/backend.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

/// Game controllers through SDL's game controller API, plugged in and out at any time.
/// Buttons become key events named by `PadKey` ("Pad a"); the left stick, pushed past
/// half way, reports as the d-pad would ("Pad dpleft" down, then up when it comes back).
class SdlGameControllers {
 public:
  SdlGameControllers() = default;
  SdlGameControllers(const SdlGameControllers&) = delete;
  SdlGameControllers& operator=(const SdlGameControllers&) = delete;
  ~SdlGameControllers();

  /// Starts SDL's controller subsystem; false (logged) when it cannot, and the game is
  /// then played without controllers.
  bool Start();
  /// Handles the controller events among SDL's; true when `event` was one of them.
  bool Translate(const SDL_Event& event, std::vector<PlatformEvent>& out);
  /// True while a controller is open (SDL then reads it by polling, not by waiting).
  [[nodiscard]] bool anyOpen() const { return !open_.empty(); }

 private:
  void StickAxis(int axis, int value, std::vector<PlatformEvent>& out);

  bool started_ = false;
  std::map<int, _SDL_GameController*> open_;
  // Which d-pad direction each stick axis holds down now: -1, 0 or 1.
  int stickX_ = 0;
  int stickY_ = 0;
};

}  // namespace engine
