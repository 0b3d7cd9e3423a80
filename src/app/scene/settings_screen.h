#pragma once

#include "engine/core/game_object.h"

namespace game {
class SettingsManager;
}

namespace app {

class ThemedLook;

/// The settings menu: "SettingsManager" under "Canvas", holding the blocker "SettingBG" and
/// the page "Settings-Screen-GamePlay" (the `Settings` component with its animator states
/// "Open-Settings" and "Close-Settings"): the round menu button at the top right and the
/// drop-down "DropDown" under it with the sound, music and theme switches ("SoundBtn",
/// "MusicBtn", "ThemeBtn"), the main-screen links "SocalBtns", the game-play buttons
/// "HomeBtn" and "RestartBtn", and the cross-promotion row "CrossPromotion/GameList" with its
/// companion "CrossPromotion/Help". The page starts hidden; the screens show theirs.
class SettingsScreen {
 public:
  static game::SettingsManager* Build(engine::GameObject* canvas, ThemedLook& look);

  /// Where the menu button sits, in canvas units from the centre (the screens keep that
  /// corner free).
  static constexpr float kMenuButtonX = 430.f;
  static constexpr float kMenuButtonY = 852.f;
  static constexpr float kMenuButtonSize = 120.f;
};

}  // namespace app
