#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

/// What the two quit dialogs share: a root that is shown and slid in on top of "Canvas",
/// slid out on cancel, and an OK that clicks once the input gate lets it.
class QuitConfirmation : public engine::Component {
 public:
  /// The dialog's root.
  engine::Ref<engine::GameObject> MainUI;

  /// Raises the dialog to the top of "Canvas", shows it and slides it in.
  virtual void UIShow();
  /// Slides the dialog out; bound to its cancel control.
  virtual void UIHide();
  /// Gated: click, then what the dialog confirms.
  virtual void OnOkButtonPressed() = 0;

 protected:
  /// False when the input gate refuses; otherwise clicks and answers true.
  bool AcceptOk();
};

}  // namespace game
