#pragma once

#include "engine/core/object.h"
#include "engine/ui/event.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/selectable.h"

namespace engine {

class GameObject;

/// A horizontal slider: a value between `minValue` and `maxValue` shown by a fill rectangle
/// (its anchors span the filled share of its parent) and a handle (its anchors sit at the
/// value). Pressing or dragging sets the value from the pointer's x over the handle's parent
/// (else the fill's parent, else the slider's own rectangle).
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft };

  float minValue = 0.f;
  float maxValue = 1.f;
  /// Rounds every value to an integer.
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  Ref<GameObject> fillRect;
  Ref<GameObject> handleRect;
  /// Called with the new value whenever `SetValue` changes it (by code or by the pointer).
  Event<float> onValueChanged;

  /// The value, clamped to the range (and rounded when `wholeNumbers`).
  [[nodiscard]] float value() const { return Constrain(value_); }
  /// Sets the value (clamped, rounded); listeners hear of it only if it changed.
  void SetValue(float newValue);
  /// Sets the value and moves the visuals, telling nobody.
  void SetValueWithoutNotify(float newValue);
  /// The value as a share of the range, 0 to 1.
  [[nodiscard]] float normalizedValue() const;
  void SetNormalizedValue(float share);
  /// Places the fill and handle for the current value.
  void UpdateVisuals();

  /// Places the fill and handle.
  void OnEnable() override;
  /// Sets the value from the pointer (when interactable).
  void OnPointerDown(PointerEventData& eventData) override;
  /// Sets the value from the pointer (when interactable).
  void OnDrag(PointerEventData& eventData) override;

 private:
  [[nodiscard]] float Constrain(float v) const;
  void SetFromPointer(const PointerEventData& eventData);

  float value_ = 0.f;
};

}  // namespace engine
