#pragma once

#include "engine/core/component.h"

namespace game {

/// The settings menu's page keeper. For now it only takes the screens' calls; the menu
/// itself comes with the settings screen.
class SettingsManager : public engine::Component {
 public:
  static inline SettingsManager* instance = nullptr;

  void Awake() override;
  void OnDestroy() override;

  /// The main-screen page of the menu. Does nothing yet.
  void ShowMainPageBtn();
  /// The game-play page of the menu. Does nothing yet.
  void ShowGamePlayPageBtn();
  /// Hides the menu. Does nothing yet.
  void HideSettingBtn();
};

}  // namespace game
