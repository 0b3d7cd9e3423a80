/*
 * Turns raw pointer events into press, drag, release and click callbacks on interface objects.
 * Each pressed pointer has one gesture record, which is created on press with the handlers found
 * under the pointer, updated by moves and taken out on release, so later callbacks go to the
 * objects chosen at press time. Handlers may disable the system in the middle of a batch, so the
 * epoch taken at its start is compared after callbacks, and a difference ends the work.
 */
#include "engine/ui/event_system.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {
namespace {

// The object on the hit or up its parents whose active, enabled components handle `Handler`.
template <class Handler>
GameObject* FindHandler(GameObject* start) {
  for (GameObject* o = start; o; o = o->parent()) {
    for (const auto& c : o->components()) {
      if (c->isActiveAndEnabled() && ComponentCast<Handler>(c.get())) return o;
    }
  }
  return nullptr;
}

// Calls every handling component of the target. The receivers are gathered first, so one
// that adds or removes components, or disables the event system, does not change who else
// hears this event.
template <class Handler>
void Execute(GameObject* target, PointerEventData& data, void (Handler::*method)(PointerEventData&)) {
  if (!target) return;
  std::vector<Ref<Component>> receivers;
  for (const auto& c : target->components()) {
    if (c->isActiveAndEnabled() && ComponentCast<Handler>(c.get())) receivers.emplace_back(c.get());
  }
  for (const Ref<Component>& ref : receivers) {
    Component* c = ref.get();
    // Checked again because an earlier receiver may have destroyed or disabled this one.
    if (!c || !c->isActiveAndEnabled()) continue;
    (ComponentCast<Handler>(c)->*method)(data);
  }
}

}  // namespace

void EventSystem::Awake() { current_ = this; }

// Open gestures are dropped without release callbacks; a tinted Button finds this out in its own
// LateUpdate.
void EventSystem::OnDisable() {
  pointers_.clear();
  // The new epoch reveals the interruption even if a handler disables the system and enables it
  // again at once, which the active flag alone would not show.
  ++epoch_;
}

void EventSystem::OnDestroy() {
  // A system that woke later may have taken the place already; its registration must survive this
  // one's destruction.
  if (current_ == this) current_ = nullptr;
}

bool EventSystem::StillRunning(std::uint64_t epoch) const { return epoch == epoch_ && isActiveAndEnabled(); }

Vector2 EventSystem::ScreenToWorld(Vector2 screenPosition) {
  if (Camera* camera = Camera::main()) return camera->ScreenToWorldPoint(Vector3(screenPosition)).xy();
  Engine* engine = Engine::current();
  const ScreenSize size = engine ? engine->backend().screenSize() : ScreenSize{};
  // Without a camera one pixel counts as one world unit, with the origin at the screen centre and
  // y pointing up: on an 800 x 600 screen, (500, 100) becomes (100, 200).
  return {screenPosition.x - size.width / 2.f, size.height / 2.f - screenPosition.y};
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
  Engine* engine = Engine::current();
  if (!engine) return {};
  std::vector<RaycastResult> hits = GraphicRaycaster::RaycastAll(engine->scene(), ScreenToWorld(screenPosition));
  for (RaycastResult& hit : hits) hit.screenPosition = screenPosition;
  return hits;
}

EventSystem::Hit EventSystem::TopHit(Vector2 screenPosition) const {
  const std::vector<RaycastResult> hits = RaycastAll(screenPosition);
  // A miss still carries both positions, so callbacks over empty space get valid coordinates;
  // depth -1 goes with the null graphic.
  if (hits.empty()) return {nullptr, nullptr, ScreenToWorld(screenPosition), screenPosition, -1};
  // The first hit is taken as the topmost, so this depends on the order the raycaster returns.
  const RaycastResult& top = hits.front();
  return {top.gameObject, top.graphic, top.worldPosition, screenPosition, top.depth};
}

// Builds a new snapshot from the gesture and the current hit. Callers build one for each kind of
// callback, so edits made by one kind of handler do not reach the next, and object references are
// resolved afresh.
PointerEventData EventSystem::MakeData(int pointerId, const Gesture& gesture, const Hit& current) const {
  PointerEventData data;
  data.pointerId = pointerId;
  data.position = gesture.position;
  data.delta = gesture.delta;
  data.pressPosition = gesture.pressPosition;
  data.worldPosition = current.world;
  data.pointerPress = gesture.press.get();
  data.pointerDrag = gesture.drag.get();
  data.pointerCurrentRaycast = {current.object.get(), current.graphic.get(), current.world, current.screen,
                                current.depth};
  const Hit& p = gesture.pressHit;
  data.pointerPressRaycast = {p.object.get(), p.graphic.get(), p.world, p.screen, p.depth};
  data.dragging = gesture.dragging;
  data.eligibleForClick = gesture.eligibleForClick;
  return data;
}

void EventSystem::Process(const std::vector<PointerEvent>& events) {
  if (!isActiveAndEnabled()) return;
  const std::uint64_t epoch = epoch_;
  const Ref<EventSystem> self(this);
  for (const PointerEvent& event : events) {
    switch (event.phase) {
      case PointerEvent::Phase::Down: Press(event, epoch); break;
      case PointerEvent::Phase::Move: Move(event, epoch); break;
      case PointerEvent::Phase::Up:
      case PointerEvent::Phase::Cancel: Release(event, epoch); break;
    }
    // The reference is tested first because StillRunning reads members, which must not happen if a
    // handler destroyed this system.
    if (!self || !StillRunning(epoch)) return;
  }
}

void EventSystem::Press(const PointerEvent& event, std::uint64_t epoch) {
  if (pointers_.count(event.pointerId)) {
    // The release of the previous press never arrived (the mouse left the window): end that
    // gesture as cancelled before starting the new one.
    Release({PointerEvent::Phase::Cancel, event.screenPosition, event.pointerId}, epoch);
    if (!StillRunning(epoch)) return;
  }
  const Hit hit = TopHit(event.screenPosition);
  GameObject* over = hit.object.get();
  Gesture gesture;
  gesture.position = gesture.pressPosition = event.screenPosition;
  gesture.pressHit = hit;
  GameObject* down = FindHandler<IPointerDownHandler>(over);
  gesture.click = FindHandler<IPointerClickHandler>(over);
  // Without a down handler the click handler counts as the pressed object, so it can still receive
  // the release.
  gesture.press = down ? down : gesture.click.get();
  // Each kind of handler is searched for separately: a press on a button inside a draggable list
  // can give the click to the button and the drag to the list.
  gesture.drag = FindHandler<IDragHandler>(over);
  // Stored before the callback, so that a handler that disables the system clears this gesture as
  // well.
  pointers_[event.pointerId] = gesture;
  PointerEventData data = MakeData(event.pointerId, gesture, hit);
  Execute<IPointerDownHandler>(down, data, &IPointerDownHandler::OnPointerDown);
}

void EventSystem::Move(const PointerEvent& event, std::uint64_t epoch) {
  auto it = pointers_.find(event.pointerId);
  if (it == pointers_.end()) return;  // hovering: nothing is pressed
  Gesture& gesture = it->second;
  gesture.delta = event.screenPosition - gesture.position;
  gesture.position = event.screenPosition;
  if (!gesture.drag) return;
  const Hit hit = TopHit(event.screenPosition);
  if (!gesture.dragging) {
    // Measured from the press position, not the last move, so slow movement adds up. With a
    // threshold of 10, an offset of (6, 8) has length 10 and starts the drag.
    if ((gesture.position - gesture.pressPosition).Length() < pixelDragThreshold) return;
    gesture.dragging = true;
    // Once a drag starts the click is lost for this gesture, even if the pointer returns to where
    // it was pressed.
    gesture.eligibleForClick = false;
    PointerEventData data = MakeData(event.pointerId, gesture, hit);
    Execute<IBeginDragHandler>(gesture.drag.get(), data, &IBeginDragHandler::OnBeginDrag);
    if (!StillRunning(epoch)) return;
    // The handler may have caused the entry to be removed or replaced, so the old iterator and
    // reference are not used again.
    it = pointers_.find(event.pointerId);
    if (it == pointers_.end()) return;
  }
  PointerEventData data = MakeData(event.pointerId, it->second, hit);
  Execute<IDragHandler>(it->second.drag.get(), data, &IDragHandler::OnDrag);
}

void EventSystem::Release(const PointerEvent& event, std::uint64_t epoch) {
  auto it = pointers_.find(event.pointerId);
  if (it == pointers_.end()) return;
  // Taken out first: a handler that presses again or disables the system meets a clean slate.
  Gesture gesture = it->second;
  pointers_.erase(it);
  gesture.delta = event.screenPosition - gesture.position;
  gesture.position = event.screenPosition;
  const Hit hit = TopHit(event.screenPosition);
  PointerEventData data = MakeData(event.pointerId, gesture, hit);
  // The release goes to the object chosen at press time, wherever the pointer is now.
  Execute<IPointerUpHandler>(gesture.press.get(), data, &IPointerUpHandler::OnPointerUp);
  if (!StillRunning(epoch)) return;
  const bool cancelled = event.phase == PointerEvent::Phase::Cancel;
  GameObject* clickTarget = gesture.click.get();
  // A click needs the release to resolve to the same handler as the press. Pressing a button's
  // label and releasing on its background still counts, since both searches climb to the button.
  if (!cancelled && gesture.eligibleForClick && clickTarget &&
      FindHandler<IPointerClickHandler>(hit.object.get()) == clickTarget) {
    data = MakeData(event.pointerId, gesture, hit);
    Execute<IPointerClickHandler>(clickTarget, data, &IPointerClickHandler::OnPointerClick);
    if (!StillRunning(epoch)) return;
  }
  // Cancelled gestures come here too, so a drag that began also gets its end while the system
  // keeps running.
  if (gesture.dragging) {
    data = MakeData(event.pointerId, gesture, hit);
    Execute<IEndDragHandler>(gesture.drag.get(), data, &IEndDragHandler::OnEndDrag);
  }
}

}  // namespace engine
