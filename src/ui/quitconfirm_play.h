#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

/// The dialog that asks whether to abandon the running game for the main screen, opened by
/// the settings menu's home button. Showing it pauses the game, cancelling resumes it; OK
/// wipes the game and raises the main screen above everything.
class QuitconfirmPlay : public engine::Component {
 public:
  static inline QuitconfirmPlay* instance = nullptr;

  /// The dialog's root.
  engine::Ref<engine::GameObject> MainUI;

  void Awake() override;
  void OnDestroy() override;

  /// Raises the dialog to the top of "Canvas", shows it, slides it in and pauses the game.
  void UIShow();
  /// Slides the dialog out and resumes the game; bound to its cancel control.
  void UIHide();
  /// Gated: click, wipe the game and show the main screen.
  void OnOkButtonPressed();
};

}  // namespace game
