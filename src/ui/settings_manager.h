#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace game {

/// Decides which groups of the settings menu each page shows (the social links on the main
/// screen, home and restart on the game-play screen, nothing while a tour, a game start or
/// the game-over screen is up) and owns the blocker behind the open menu.
class SettingsManager : public engine::Component {
 public:
  static inline SettingsManager* instance = nullptr;

  /// The social and other-games links (main-screen page).
  engine::Ref<engine::GameObject> SocalBtns;
  /// Home and restart (game-play page).
  engine::Ref<engine::GameObject> HomeBtn;
  engine::Ref<engine::GameObject> RestartBtn;
  /// The menu button and its drop-down as a whole.
  engine::Ref<engine::GameObject> settingsPage;
  /// The background behind the open menu.
  engine::Ref<engine::GameObject> settingBG;

  void Awake() override;
  void OnDestroy() override;

  /// Raises its own object to the top of "Canvas".
  void PushToTop();
  /// The main-screen page: the social links, no home or restart.
  void ShowMainPageBtn();
  /// The game-play page: home and restart, no social links.
  void ShowGamePlayPageBtn();
  /// Hides the menu button and every group.
  void HideSettingBtn();
  void ShowBG();
  void HideBG();
};

}  // namespace game
