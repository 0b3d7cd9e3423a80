/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. A press or
 * drag becomes a share of the track's width and goes through SetNormalizedValue to SetValue, so it
 * is constrained and announced like a value set from code.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

float Slider::Constrain(float v) const {
  // The limits may come in either order, while std::clamp needs the lower one first.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float newValue) {
  // Read through value(), so the comparison is with the constrained number and not with the raw
  // one stored before the limits changed.
  const float before = value();
  value_ = Constrain(newValue);
  UpdateVisuals();
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float newValue) {
  value_ = Constrain(newValue);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (minValue == maxValue) return 0.f;
  // A range that runs downwards works too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
  return Clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float share) { SetValue(Lerp(minValue, maxValue, Clamp01(share))); }

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const bool reversed = direction == Direction::RightToLeft;
  if (GameObject* fill = fillRect.get()) {
    Transform& t = fill->transform();
    t.anchorMin.x = reversed ? 1.f - n : 0.f;
    t.anchorMax.x = reversed ? 1.f : n;
  }
  if (GameObject* handle = handleRect.get()) {
    Transform& t = handle->transform();
    t.anchorMin.x = t.anchorMax.x = reversed ? 1.f - n : n;
  }
}

void Slider::OnEnable() { UpdateVisuals(); }

void Slider::OnPointerDown(PointerEventData& eventData) { SetFromPointer(eventData); }

void Slider::OnDrag(PointerEventData& eventData) { SetFromPointer(eventData); }

void Slider::SetFromPointer(const PointerEventData& eventData) {
  if (!IsInteractable()) return;
  const GameObject* area = gameObject();
  if (GameObject* handle = handleRect.get(); handle && handle->parent()) {
    area = handle->parent();
  } else if (GameObject* fill = fillRect.get(); fill && fill->parent()) {
    area = fill->parent();
  }
  const Transform& t = area->transform();
  const Rect r = t.rect();
  // Without a width there is no share to work out, and the division below would fail.
  if (r.width <= 0.f) return;
  const Vector2 local = t.InverseTransformPoint(eventData.worldPosition);
  const float share = Clamp01((local.x - r.x) / r.width);
  SetNormalizedValue(direction == Direction::RightToLeft ? 1.f - share : share);
}

}  // namespace engine
