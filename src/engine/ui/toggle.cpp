/*
 * Holds an on/off state and mirrors it in a graphic's enabled flag, which is updated before
 * listeners hear of a change.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
  if (isOn_ == value) return;
  isOn_ = value;
  UpdateGraphic();
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  isOn_ = value;
  UpdateGraphic();
}

void Toggle::OnEnable() { UpdateGraphic(); }

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::UpdateGraphic() {
  // Without a graphic, only the state changes.
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

}  // namespace engine
