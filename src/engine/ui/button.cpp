/*
 * Turns pointer callbacks into a click event and a temporary tint on the target graphic. A press
 * saves the graphic's colour before multiplying it; release, disabling and the per-frame check all
 * end in ClearTint, which does nothing unless a tint is active.
 */
#include "engine/ui/button.h"

#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine {

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData& eventData) {
  if (transition != Transition::ColorTint || !IsInteractable()) return;
  Graphic* graphic = targetGraphic.get();
  // A second pointer pressing during a tint must not get further: it would save the tinted colour
  // as the original.
  if (!graphic || tinted_) return;
  untinted_ = graphic->color;
  tint_ = {untinted_.r * pressedColor.r, untinted_.g * pressedColor.g, untinted_.b * pressedColor.b,
           untinted_.a * pressedColor.a};
  graphic->color = tint_;
  tinted_ = true;
  SetIdle(false);
  tintPointer_ = eventData.pointerId;
}

void Button::OnPointerUp(PointerEventData&) { ClearTint(); }

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::OnDisable() { ClearTint(); }

void Button::LateUpdate() {
  if (!tinted_) return;
  const EventSystem* system = EventSystem::current();
  if (!system || !system->isActiveAndEnabled() || !system->IsPointerPressed(tintPointer_)) ClearTint();
}

void Button::ClearTint() {
  if (!tinted_) return;
  tinted_ = false;
  SetIdle(true);
  // Someone who recoloured the graphic during the press (a theme switch) keeps their colour.
  if (Graphic* graphic = targetGraphic.get(); graphic && ColorsEqual(graphic->color, tint_)) graphic->color = untinted_;
}

}  // namespace engine
