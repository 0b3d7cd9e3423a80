#pragma once

#include "ui/quit_confirmation.h"

namespace game {

/// The dialog that asks whether to abandon the running game for the main screen, opened by
/// the settings menu's home button. Showing it pauses the game, cancelling resumes it; OK
/// wipes the game and raises the main screen above everything.
class QuitconfirmPlay : public QuitConfirmation {
 public:
  static inline QuitconfirmPlay* instance = nullptr;

  void Awake() override;
  void OnDestroy() override;

  /// As every quit dialog, then pauses the game.
  void UIShow() override;
  /// As every quit dialog, then resumes the game.
  void UIHide() override;
  /// Gated: click, wipe the game and show the main screen.
  void OnOkButtonPressed() override;
};

}  // namespace game
