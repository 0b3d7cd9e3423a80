#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"

namespace game {

/// The application controller: counts launches, caps the frame rate, keeps the stack of
/// opened windows and turns the back key (Escape, gamepad B) into the quit-game confirmation.
class GameController : public engine::Component {
 public:
  static inline GameController* instance = nullptr;

  /// The interface canvas, for the scene's own wiring.
  engine::Ref<engine::Canvas> UICanvas;
  /// Windows in the order they were first pushed. Nothing pops it; its top is the window
  /// pushed last for the first time.
  std::vector<engine::Ref<engine::GameObject>> WindowStack;

  /// The first controller registers itself; a second one removes its own object.
  void Awake() override;
  void OnDestroy() override;
  /// Counts the launch and caps the frame rate at 60.
  void Start() override;
  /// Remembers a back key that went down in a frame without a fixed step.
  void Update() override;
  /// The back key, through the input gate, opens the quit-game confirmation.
  void FixedUpdate() override;

  /// Pushes the window unless the stack holds it already anywhere (it is not moved then).
  void PushWindow(engine::GameObject* window);
  /// The window on top, or null when the stack is empty or its top is gone.
  [[nodiscard]] engine::GameObject* TopWindow() const;

  /// Stores "LaunchCount" + 1 (from 0 when absent).
  static void UpdateLaunchFrequency();
  /// The stored "LaunchCount", 1 when absent.
  [[nodiscard]] static int getLaunchCount();
  /// True when the internet is reachable through a carrier data or a local area network.
  [[nodiscard]] static bool isInternetAvailable();

 private:
  // A key press lands in one frame, fixed steps run in most frames but not all (60 frames
  // against 50 steps a second); a press seen in a frame without a step waits for the next.
  bool backKeyPending_ = false;
  int lastFixedFrame_ = -1;
};

}  // namespace game
