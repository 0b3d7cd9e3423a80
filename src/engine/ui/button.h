#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/event.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;

/// A push button: a click (press and release over it, without dragging) calls `onClick`
/// while the button is interactable. With the colour-tint transition its target graphic is
/// multiplied by `pressedColor` while the pointer holds it down.
class Button : public Selectable, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  enum class Transition { None, ColorTint };

  // Only a tinted button has work in a frame.
  Button() { SetIdle(true); }

  Event<> onClick;
  Transition transition = Transition::None;
  /// The graphic tinted on press; usually the button's own image.
  Ref<Graphic> targetGraphic;
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};

  /// Acts as a click would: calls `onClick` if the button is interactable.
  void Press();

  /// Tints the target graphic (colour-tint transition only).
  void OnPointerDown(PointerEventData& eventData) override;
  /// Gives the target graphic its colour back.
  void OnPointerUp(PointerEventData& eventData) override;
  /// Calls `Press`.
  void OnPointerClick(PointerEventData& eventData) override;
  /// Gives the target graphic its colour back.
  void OnDisable() override;
  /// Drops the tint of a press whose release will never come (the event system was
  /// disabled and forgot the gesture).
  void LateUpdate() override;

 private:
  void ClearTint();

  bool tinted_ = false;
  int tintPointer_ = -1;
  Color untinted_;
  Color tint_;
};

}  // namespace engine
