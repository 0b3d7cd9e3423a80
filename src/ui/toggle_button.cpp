/*
 * The knob's x position is the switch's state: taps and drag ends clamp it, read its sign, slide
 * the knob to one end and report the result at once, before the slide finishes. Start must record
 * the resting position first, because the travel comes from it.
 */
#include "ui/toggle_button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace game {

void ToggleButton::Start() {
  if (btnToggleGraphics) btnToggleGraphicsPosition = btnToggleGraphics->transform().anchoredPosition();
}

// The absolute value keeps the clamp's lower bound from exceeding its upper one, even for a knob
// authored on the left.
float ToggleButton::Travel() const { return std::fabs(btnToggleGraphicsPosition.x); }

float ToggleButton::ClampKnob() {
  if (!btnToggleGraphics) return 0.f;
  engine::Transform& knob = btnToggleGraphics->transform();
  engine::Vector2 p = knob.anchoredPosition();
  p.x = std::clamp(p.x, -Travel(), Travel());
  knob.SetAnchoredPosition(p);
  return p.x;
}

void ToggleButton::SlideKnobTo(float x) {
  if (!btnToggleGraphics) return;
  engine::GameObject* knob = btnToggleGraphics->gameObject();
  // A slide still running would compete with the new one for x.
  engine::Tweens::Kill(knob);
  engine::Tweens::MoveLocalX(knob, x, 0.5f);
}

void ToggleButton::Tap() {
  const float x = ClampKnob();
  // With a travel of 40, a knob at -40 slides to 40 and reports true.
  SlideKnobTo(x < 0.f ? Travel() : -Travel());
  OnToggleStatusChanged(x < 0.f);
}

void ToggleButton::DragTo(engine::Vector2 pointerWorld) {
  if (!btnToggleGraphics) return;
  const engine::Vector2 local = transform().InverseTransformPoint(pointerWorld);
  engine::Transform& knob = btnToggleGraphics->transform();
  // A drag takes over from a slide still running.
  engine::Tweens::Kill(btnToggleGraphics->gameObject());
  knob.SetAnchoredPosition({std::clamp(local.x, -Travel(), Travel()), knob.anchoredPosition().y});
}

void ToggleButton::EndDrag() {
  const float x = ClampKnob();
  SlideKnobTo(x >= 0.f ? Travel() : -Travel());
  OnToggleStatusChanged(x >= 0.f);
}

void ToggleButton::OnPointerClick(engine::PointerEventData& eventData) { Tap(); }
void ToggleButton::OnDrag(engine::PointerEventData& eventData) { DragTo(eventData.worldPosition); }
void ToggleButton::OnEndDrag(engine::PointerEventData& eventData) { EndDrag(); }

}  // namespace game
