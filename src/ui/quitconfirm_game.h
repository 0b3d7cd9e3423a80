#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

/// The dialog that asks whether to quit the application, opened by the back key on every
/// screen. OK quits 0.4 s later, so its click is heard.
class QuitconfirmGame : public engine::Component {
 public:
  QuitconfirmGame();

  static inline QuitconfirmGame* instance = nullptr;

  /// The dialog's root.
  engine::Ref<engine::GameObject> MainUI;

  void Awake() override;
  void OnDestroy() override;

  /// Raises the dialog to the top of "Canvas", shows it and slides it in.
  void UIShow();
  /// Slides the dialog out; bound to its cancel control.
  void UIHide();
  /// Gated: click, then `QuitGame` 0.4 s of game time later.
  void OnOkButtonPressed();
  /// Leaves the application.
  void QuitGame();
};

}  // namespace game
