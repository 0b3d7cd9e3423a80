#pragma once

#include "engine/core/component.h"

namespace game {

/// The settings menu's page keeper. For now it only takes the game-play screen's call to show
/// its buttons; the menu itself comes with the screens.
class SettingsManager : public engine::Component {
 public:
  static inline SettingsManager* instance = nullptr;

  void Awake() override;
  void OnDestroy() override;

  /// Shows the game-play page of the menu (home and restart). Does nothing yet.
  void ShowGamePlayPageBtn();
};

}  // namespace game
