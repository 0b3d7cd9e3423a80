#pragma once

#include "ui/quit_confirmation.h"

namespace game {

/// The question Ctrl+N asks before it gives up the running game for a new one of the same
/// mode: showing it pauses the game, cancelling resumes it, OK restarts as the settings
/// menu's restart does.
class QuitconfirmRestart : public QuitConfirmation {
 public:
  static inline QuitconfirmRestart* instance = nullptr;

  void Awake() override;
  void OnDestroy() override;

  void UIShow() override;
  void UIHide() override;
  /// Gated: click, then the menu's restart.
  void OnOkButtonPressed() override;
};

}  // namespace game
