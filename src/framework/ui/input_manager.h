#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "framework/core/singleton.h"
#include "framework/ui/mobile_input.h"
#include "framework/ui/touch_event.h"

namespace zarnith {

/// Callback types of the five touch events.
using TouchLeft = std::function<void()>;
using TouchRight = std::function<void()>;
using TouchUp = std::function<void()>;
using TouchDown = std::function<void()>;
using TouchScreen = std::function<void()>;

/// Turns presses into five events: a touch of the screen and the four directions. Every
/// frame a press of the primary pointer raises `OnTouchScreen`, and the first arrow key
/// pressed raises `OnTouchScreen` and its direction. On pointer devices the gesture chosen
/// by `mobileInput` is read too: swipes longer than `dragDistance`, or taps on the left or
/// right half of the screen.
class InputManager : public Singleton<InputManager> {
 public:
  static inline TouchEvent OnTouchLeft;
  static inline TouchEvent OnTouchRight;
  static inline TouchEvent OnTouchUp;
  static inline TouchEvent OnTouchDown;
  static inline TouchEvent OnTouchScreen;

  /// While set nothing is raised.
  bool BLOCK_INPUT = false;
  MobileInput mobileInput = MobileInput::TAP;
  /// Start and end of the last swipe, in screen pixels with y up (origin bottom left).
  engine::Vector3 firstTouch;
  engine::Vector3 lastTouch;
  /// Shortest swipe in pixels: a fifth of the screen height.
  float dragDistance = 0.f;
  /// Points of moving touches, in the order seen.
  std::vector<engine::Vector3> touchPositions;

  /// Chooses the gesture the instance reads.
  static void SetMobileInputType(MobileInput type);
  /// Lets events through again.
  void OnGameStarted();
  /// Blocks every event.
  void OnGameEnded();

  /// Measures the swipe length from the screen height.
  void Awake() override;
  /// Reads this frame's presses, keys and gestures.
  void Update() override;

 private:
  void RaiseDirection(const TouchEvent& direction) const;
  void DetectSwipe();
  void DetectTap();
};

}  // namespace zarnith
