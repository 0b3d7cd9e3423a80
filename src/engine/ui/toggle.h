#pragma once

#include "engine/core/object.h"
#include "engine/ui/event.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;

/// An on/off box: a click flips it while it is interactable. Its `graphic` (the check mark)
/// is enabled, and so drawn, only while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;
  /// Called with the new state whenever `SetIsOn` changes it (by code or by a click).
  Event<bool> onValueChanged;

  [[nodiscard]] bool isOn() const { return isOn_; }
  /// Sets the state; listeners hear of it only if it changed.
  void SetIsOn(bool value);
  /// Sets the state and the graphic, telling nobody.
  void SetIsOnWithoutNotify(bool value);

  /// Shows or hides the graphic for the current state.
  void OnEnable() override;
  /// Flips the state (when interactable).
  void OnPointerClick(PointerEventData& eventData) override;

 private:
  void UpdateGraphic();

  bool isOn_ = false;
};

}  // namespace engine
