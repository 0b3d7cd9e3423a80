#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class GameObject;
class Graphic;

/// Delivers pointer happenings to the interface: press, release and click to the topmost
/// raycast target under the pointer (bubbling up to the nearest ancestor with a handler), and
/// begin-drag, drag and end-drag to the drag handler found under the press. The mouse
/// (pointer -1) and every touch (finger id) each carry a gesture of their own.
///
/// Disabling the component (or its object) stops everything: events are dropped while it is
/// off, and gestures in progress are forgotten without release, click or end-drag. A handler
/// that disables it still lets the current event reach the other components of its object;
/// nothing further is delivered that frame.
class EventSystem : public Component {
 public:
  /// Registers this system as `current()`.
  void Awake() override;
  /// Forgets every gesture in progress.
  void OnDisable() override;
  /// Clears `current()` if it is this system.
  void OnDestroy() override;

  /// The registered event system (the last awake one), or null.
  [[nodiscard]] static EventSystem* current() { return current_; }

  /// Screen pixels a pressed pointer must travel before a drag begins; a press that drags
  /// no longer counts as a click.
  float pixelDragThreshold = 5.f;

  /// Handles this frame's pointer events in order. The engine module calls it in the pointer
  /// phase; nothing happens unless the system is active and enabled.
  void Process(const std::vector<PointerEvent>& events);

  /// Every interface hit under a screen point, topmost first.
  [[nodiscard]] std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
  /// A screen point in world units through the main camera (without one, one pixel per unit
  /// around the screen centre).
  [[nodiscard]] static Vector2 ScreenToWorld(Vector2 screenPosition);
  /// True while the pointer with this id is pressed and tracked.
  [[nodiscard]] bool IsPointerPressed(int pointerId) const { return pointers_.count(pointerId) > 0; }

 private:
  struct Hit {
    Ref<GameObject> object;
    Ref<Graphic> graphic;
    Vector2 world;
    Vector2 screen;
    int depth = -1;
  };
  struct Gesture {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    Hit pressHit;
    Ref<GameObject> press;
    Ref<GameObject> click;
    Ref<GameObject> drag;
    bool dragging = false;
    bool eligibleForClick = true;
  };

  /// False once a handler disabled or removed the system; the caller stops delivering.
  [[nodiscard]] bool StillRunning(std::uint64_t epoch) const;
  [[nodiscard]] Hit TopHit(Vector2 screenPosition) const;
  [[nodiscard]] PointerEventData MakeData(int pointerId, const Gesture& gesture, const Hit& current) const;
  void Press(const PointerEvent& event, std::uint64_t epoch);
  void Move(const PointerEvent& event, std::uint64_t epoch);
  void Release(const PointerEvent& event, std::uint64_t epoch);

  static inline EventSystem* current_ = nullptr;
  std::map<int, Gesture> pointers_;
  std::uint64_t epoch_ = 0;
};

}  // namespace engine
