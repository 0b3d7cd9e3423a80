/*
 * Runs the settings menu: button presses pass the input gate, click, then open or close the menu,
 * follow a link, ask about leaving or restart the game. Opening and closing are a pair that share
 * isMenuOpened and pausedTheGame_, so closing resumes only a game that opening paused. Managers
 * are looked up at each use and skipped when absent, so the menu still works in a scene that lacks
 * some of them.
 */
#include "ui/settings.h"

#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "engine/ui/animator.h"
#include "game/board/game_play.h"
#include "game/board/hex_tray_manager.h"
#include "game/common/find_object.h"
#include "game/state/game_data_manager.h"
#include "services/random_apps_manager.h"
#include "ui/daily_challenge.h"
#include "ui/game_controller.h"
#include "ui/input_manager.h"
#include "ui/music_button.h"
#include "ui/quitconfirm_play.h"
#include "ui/settings_manager.h"
#include "ui/sound.h"
#include "ui/sound_button.h"
#include "ui/theme_button.h"

namespace game {
namespace {

void Click() {
  if (Sound* sound = Sound::instance) sound->PlayButtonSound();
}

// The object must not be null; one without an animator simply changes state with no animation.
void PlayState(engine::GameObject* object, const char* state) {
  if (auto* animator = object->GetComponent<engine::Animator>()) animator->Play(state);
}

}  // namespace

void Settings::OnMenuButtonPressed() {
  if (!PassesInputGate(1.f)) return;
  Click();
  if (isMenuOpened) {
    CloseMenu();
  } else {
    OpenMenu();
  }
}

void Settings::OpenMenu() {
  isMenuOpened = true;
  if (MenuButtonImage) MenuButtonImage->sprite = MenuOpenedSprite;
  PlayState(gameObject(), "Open-Settings");
  if (GameController* shell = GameController::instance) {
    // The top window is read before this menu is pushed; afterwards the menu itself would be on
    // top and the game would not be recognised.
    engine::GameObject* top = shell->TopWindow();
    if (top && top->name == "GamePlay") {
      if (GamePlay* play = GamePlay::instance) {
        play->TogglePauseGame(true);
        // Set only when a game was really paused here, so a menu opened over another window
        // resumes nothing when it closes.
        pausedTheGame_ = true;
      }
    }
    shell->PushWindow(gameObject());
  }
  if (RandomAppsManager* promotion = RandomAppsManager::Instance) promotion->RandomShowCtrl();
  if (SettingsManager* manager = SettingsManager::instance) manager->ShowBG();
  // The switches are brought up to date at each opening, since the states they show may have
  // changed while the menu was closed.
  SetAllBtn();
}

void Settings::CloseMenu() {
  Click();
  isMenuOpened = false;
  if (MenuButtonImage) MenuButtonImage->sprite = MenuClosedSprite;
  PlayState(gameObject(), "Close-Settings");
  // What the menu paused runs on when it closes; a dialog opened from the menu pauses again.
  if (pausedTheGame_) {
    // Cleared before resuming, so a second close does not resume a game that something else has
    // paused since.
    pausedTheGame_ = false;
    if (GamePlay* play = GamePlay::instance) play->TogglePauseGame(false);
  }
  if (RandomAppsManager* promotion = RandomAppsManager::Instance) promotion->RandomAppsHide();
  if (SettingsManager* manager = SettingsManager::instance) manager->HideBG();
}

void Settings::SetAllBtn() {
  if (MusicBtn) {
    if (auto* music = MusicBtn->GetComponent<MusicButton>()) music->initMusicStatus();
  }
  if (SoundBtn) {
    if (auto* sound = SoundBtn->GetComponent<SoundButton>()) sound->initSoundStatus();
  }
  if (ThemeBtn) {
    if (auto* theme = ThemeBtn->GetComponent<ThemeButton>()) theme->initThemeStatus();
  }
}

void Settings::SoundBtnOnPressed() {
  if (Sound* sound = Sound::instance) {
    // A missing key counts as on, so the first press on a fresh install mutes.
    if (engine::PlayerPrefs::GetInt("Sound", 1) != 0) {
      sound->Mute();
    } else {
      sound->UnMute();
    }
  }
  SetAllBtn();
}

void Settings::MusicBtnOnPressed() { SetAllBtn(); }

void Settings::ThemeBtnOnPressed() { SetAllBtn(); }

void Settings::OpenGated(const std::string& url) {
  // A press the gate refuses ends here, with neither a click nor a page opened.
  if (!PassesInputGate()) return;
  Click();
  engine::Application::OpenURL(url);
}

void Settings::FacebookBtn() { OpenGated(FacebookUrl); }
void Settings::TwitterBtn() { OpenGated(TwitterUrl); }
void Settings::TiktokBtn() { OpenGated(TiktokUrl); }
void Settings::MoreGameBtn() { OpenGated(MoreGameUrl); }

void Settings::OnHomeButtonPressed() {
  if (!PassesInputGate()) return;
  Click();
  // The menu closes before the dialog shows: closing may resume the game, which would undo a pause
  // made by the dialog.
  CloseMenu();
  if (QuitconfirmPlay* dialog = QuitconfirmPlay::instance) dialog->UIShow();
}

void Settings::OnRestartButtonPressed() {
  if (!PassesInputGate()) return;
  Click();
  RestartGame();
}

// Static, so it works without the menu being open. The old game's data and tray are reset before
// the game screen is shown again at the end.
void Settings::RestartGame() {
  if (DailyChallenge* daily = DailyChallenge::instance) daily->Restarted();
  if (GameDataManager* document = GameDataManager::instance) document->ResetGameData();
  if (HexTrayManager* tray = HexTrayManager::instance) tray->ResetGame();
  if (SettingsManager* manager = SettingsManager::instance) manager->HideBG();
  // The menu is closed only if open, as closing always clicks and plays its animation; this also
  // ends the pause that the menu held.
  if (Settings* menu = FindObjectOfType<Settings>(); menu && menu->isMenuOpened) menu->CloseMenu();
  if (GamePlay* play = GamePlay::instance) play->UIShow();
}

}  // namespace game
