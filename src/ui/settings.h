#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace game {

/// The settings menu button with its drop-down: the sound, music and theme switches, and
/// either the social and other-games links (main screen) or home and restart (game-play
/// screen), as the settings manager shows them. Its object carries an animator with the
/// states "Open-Settings" and "Close-Settings", and is the window "Settings-Screen-GamePlay"
/// of the window stack.
class Settings : public engine::Component {
 public:
  /// The menu button's icon, and its sprites while the menu is open and closed.
  engine::Ref<engine::Image> MenuButtonImage;
  engine::SpritePtr MenuOpenedSprite;
  engine::SpritePtr MenuClosedSprite;
  /// The switches: `ThemeButton`, `SoundButton` and `MusicButton` on these objects.
  engine::Ref<engine::GameObject> ThemeBtn;
  engine::Ref<engine::GameObject> SoundBtn;
  engine::Ref<engine::GameObject> MusicBtn;
  bool isMenuOpened = false;

  /// Addresses the link buttons open (http and https only).
  std::string FacebookUrl;
  std::string TwitterUrl;
  std::string TiktokUrl;
  std::string MoreGameUrl;

  /// The menu button: through a one-second input block, clicks and opens or closes.
  void OnMenuButtonPressed();
  /// Drops the menu down; pauses the game when the window on top is "GamePlay".
  void OpenMenu();
  /// Clicks and folds the menu up; a game paused by opening it stays paused.
  void CloseMenu();
  /// The three switches show the current states.
  void SetAllBtn();
  /// Mutes the effects when they are on, else unmutes them; then `SetAllBtn`.
  void SoundBtnOnPressed();
  void MusicBtnOnPressed();
  void ThemeBtnOnPressed();
  /// Gated: click, then open the maker's page on that service.
  void FacebookBtn();
  void TwitterBtn();
  void TiktokBtn();
  /// Gated: click, then open the page of the maker's other games.
  void MoreGameBtn();
  /// Gated: click, close the menu and ask whether to leave the game for the main screen.
  void OnHomeButtonPressed();
  /// Gated: click, wipe the game and start a new one of the same mode.
  void OnRestartButtonPressed();
  /// The restart itself, for the menu and for Ctrl+N's question: wipes the running game,
  /// closes the menu if it is open and starts a new game of the same mode.
  static void RestartGame();

 private:
  void OpenGated(const std::string& url);
  // The menu opened over a game and paused it; closing the menu resumes it.
  bool pausedTheGame_ = false;
};

}  // namespace game
