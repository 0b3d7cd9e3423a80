#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"

namespace game {

/// A slide switch: a knob that sits right (on) or left (off) of the centre, at the distance
/// it had when the switch started. A tap flips it; a drag moves the knob and the release
/// settles it on the side where it was let go (the centre counts as on).
class ToggleButton : public engine::Component,
                     public engine::IPointerClickHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
 public:
  /// The knob.
  engine::Ref<engine::Image> btnToggleGraphics;
  /// The knob's anchored position when the switch started; |x| is its travel.
  engine::Vector2 btnToggleGraphicsPosition{0.f, 0.f};

  void Start() override;

  /// Told the new state after a tap or a drag; the base does nothing.
  virtual void OnToggleStatusChanged(bool status) {}

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  /// A tap: flips the switch.
  void Tap();
  /// A drag update at this world point: the knob follows its x, within its travel.
  void DragTo(engine::Vector2 pointerWorld);
  /// The end of a drag: settles the knob and reports the side.
  void EndDrag();

 protected:
  /// The knob's travel from the centre.
  [[nodiscard]] float Travel() const;

 private:
  // Clamps the knob's anchored x into its travel and returns it.
  float ClampKnob();
  void SlideKnobTo(float x);
};

}  // namespace game
