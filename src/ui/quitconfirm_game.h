#pragma once

#include "ui/quit_confirmation.h"

namespace game {

/// The dialog that asks whether to quit the application, opened by the back key on every
/// screen. OK quits 0.4 s later, so its click is heard.
class QuitconfirmGame : public QuitConfirmation {
 public:
  QuitconfirmGame();

  static inline QuitconfirmGame* instance = nullptr;

  void Awake() override;
  void OnDestroy() override;

  /// Gated: click, then `QuitGame` 0.4 s of game time later.
  void OnOkButtonPressed() override;
  /// Leaves the application.
  void QuitGame();
};

}  // namespace game
