#pragma once

#include "engine/core/math.h"

namespace engine {

class GameObject;
class Graphic;

/// One interface hit under a pointer. The pointers are valid for the frame that produced it.
struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  /// The point hit, in world (canvas) units.
  Vector2 worldPosition;
  /// The point hit, in screen pixels (origin top left, y down).
  Vector2 screenPosition;
  /// Position in drawing order: a larger depth is drawn later, on top.
  int depth = -1;

  [[nodiscard]] bool isValid() const { return gameObject != nullptr; }
};

/// What a pointer handler learns about the pointer. Handed to the handler for the length of
/// the call; its object pointers must not be kept (hold a `Ref` instead).
struct PointerEventData {
  /// -1 for the mouse, the finger id for a touch.
  int pointerId = -1;
  /// Screen pixels, origin top left, y down.
  Vector2 position;
  /// Screen pixels moved since this pointer's previous event.
  Vector2 delta;
  /// Where the pointer went down, screen pixels.
  Vector2 pressPosition;
  /// `position` in world (canvas) units, through the main camera.
  Vector2 worldPosition;
  /// The object whose handler took the press (a down handler, or else a click handler);
  /// null when nothing under the pointer handles presses.
  GameObject* pointerPress = nullptr;
  /// The object that receives this gesture's drag events; null when none handles drags.
  GameObject* pointerDrag = nullptr;
  /// The topmost interface hit under the pointer at this event.
  RaycastResult pointerCurrentRaycast;
  /// The topmost hit when the pointer went down.
  RaycastResult pointerPressRaycast;
  /// A drag has begun in this gesture.
  bool dragging = false;
  /// The release may still count as a click (no drag has begun).
  bool eligibleForClick = false;
};

}  // namespace engine
