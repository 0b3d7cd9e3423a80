#pragma once

#include "engine/ui/pointer_event_data.h"

namespace engine {

// Pointer handler interfaces. A component implements the ones it wants; the event system
// finds the handler on the object hit or, failing that, on its nearest ancestor that has one,
// and calls every active and enabled component of that object implementing the interface.

/// Called when a pointer goes down over the object.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

/// Called on the object that took the press when its pointer goes up (wherever it is then).
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

/// Called when a pointer went down and up over the same handler without dragging.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

/// Called once on the drag handler when the pressed pointer first moves.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

/// Called on the drag handler for each movement of the pressed pointer. Its object is the
/// one that was under the press, wherever the pointer is now.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

/// Called on the drag handler when the dragging pointer goes up or is cancelled.
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
