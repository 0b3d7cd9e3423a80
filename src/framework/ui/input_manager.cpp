/*
 * Polls the pointer, the arrow keys and one touch gesture each frame and raises the shared static
 * events from them. A direction is raised after OnTouchScreen, so listeners hear of the touch
 * first. OnTouchScreen can be raised more than once in a frame, for instance by the general press
 * check and again by the tap that caused it. BLOCK_INPUT belongs to the instance and stops the
 * whole frame's reading.
 */
#include "framework/ui/input_manager.h"

#include <cmath>

#include "engine/core/input.h"
#include "engine/platform/application.h"
#include "framework/core/debugger.h"

namespace zarnith {
namespace {
// Touch points with y up, as the swipe rules (up means a larger y) read them.
engine::Vector3 ScreenPoint(engine::Vector2 position) {
  return {position.x, static_cast<float>(engine::Screen::height()) - position.y, 0.f};
}

// A desktop has no device orientation; a window wider than tall stands for landscape.
bool LandscapeLeft() { return engine::Screen::width() > engine::Screen::height(); }
}  // namespace

void InputManager::SetMobileInputType(MobileInput type) {
  if (InputManager* manager = Instance()) manager->mobileInput = type;
}

void InputManager::OnGameStarted() { BLOCK_INPUT = false; }

void InputManager::OnGameEnded() { BLOCK_INPUT = true; }

// Integer arithmetic: a height of 720 gives 144. It is taken once here, so a later change of
// window size does not alter it.
void InputManager::Awake() { dragDistance = static_cast<float>(engine::Screen::height() * 20 / 100); }

void InputManager::RaiseDirection(const TouchEvent& direction) const {
  // Checked again although Update has done so: an OnTouchScreen listener may have set the block a
  // moment before, and the direction must then be dropped.
  if (!BLOCK_INPUT) direction.Raise();
}

void InputManager::Update() {
  if (BLOCK_INPUT) return;
  bool pressed = engine::Input::GetMouseButtonDown();
  for (const engine::Touch& touch : engine::Input::touches())
    pressed = pressed || touch.phase == engine::Touch::Phase::Began;
  // The mouse button and all touches that began are merged, so this step raises the event once
  // however many fingers land.
  if (pressed) OnTouchScreen.Raise();

  const struct {
    const char* key;
    const TouchEvent* event;
  } arrows[] = {{"Left", &OnTouchLeft}, {"Right", &OnTouchRight}, {"Up", &OnTouchUp}, {"Down", &OnTouchDown}};
  for (const auto& arrow : arrows) {
    if (engine::Input::GetKeyDown(arrow.key)) {
      OnTouchScreen.Raise();
      RaiseDirection(*arrow.event);
      // One arrow per frame, in table order: Left and Up pressed together give Left.
      break;
    }
  }

  if (mobileInput == MobileInput::SWIP) {
    DetectSwipe();
  } else {
    DetectTap();
  }
}

void InputManager::DetectSwipe() {
  for (const engine::Touch& touch : engine::Input::touches()) {
    const engine::Vector3 point = ScreenPoint(touch.position);
    switch (touch.phase) {
      case engine::Touch::Phase::Began:
        firstTouch = point;
        lastTouch = point;
        break;
      case engine::Touch::Phase::Moved: touchPositions.push_back(point); break;
      case engine::Touch::Phase::Ended: {
        lastTouch = point;
        const float dx = lastTouch.x - firstTouch.x;
        const float dy = lastTouch.y - firstTouch.y;
        // Too short on both axes, so no swipe; the loop goes on to the next touch. With a distance
        // of 144, a move of exactly 144 is still too short.
        if (std::fabs(dx) <= dragDistance && std::fabs(dy) <= dragDistance) break;
        // The longer axis decides: (200, 50) is right and (100, 160) is up. Equal lengths count as
        // vertical.
        if (std::fabs(dx) > std::fabs(dy)) {
          if (lastTouch.x > firstTouch.x) {
            Debugger::Log("Right Swipe");
            OnTouchScreen.Raise();
            RaiseDirection(OnTouchRight);
          } else {
            Debugger::Log("Left Swipe");
            OnTouchScreen.Raise();
            RaiseDirection(OnTouchLeft);
          }
        } else if (lastTouch.y > firstTouch.y) {
          OnTouchScreen.Raise();
          RaiseDirection(OnTouchUp);
        } else {
          Debugger::Log("Down Swipe");
          OnTouchScreen.Raise();
          RaiseDirection(OnTouchDown);
        }
        // At most one swipe is raised per frame.
        return;
      }
      default: break;
    }
  }
}

void InputManager::DetectTap() {
  const auto& touches = engine::Input::touches();
  // Just the first touch in the list is considered, and just on the frame it begins.
  if (touches.empty() || touches.front().phase != engine::Touch::Phase::Began) return;
  const bool leftHalf = touches.front().position.x < static_cast<float>(engine::Screen::width()) * 0.5f;
  const bool landscape = LandscapeLeft();
  OnTouchScreen.Raise();
  if (leftHalf) {
    // Left and right halves mean left and right in landscape, but down and up in portrait.
    RaiseDirection(landscape ? OnTouchLeft : OnTouchDown);
  } else {
    RaiseDirection(landscape ? OnTouchRight : OnTouchUp);
  }
}

}  // namespace zarnith
