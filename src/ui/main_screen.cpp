/*
 * Starts a game from the main menu and opens the menu's rating and language windows. The play
 * handlers all lead to `StartMode`, which sets the shared mode, then opens either the game screen
 * or, the first time a mode is chosen, its tour, and finally reports the start to analytics. Other
 * screens are reached through their `instance` pointers, and a missing one is skipped.
 */
#include "ui/main_screen.h"

#include "engine/platform/player_prefs.h"
#include "game/board/game_play.h"
#include "localization/trans_manager.h"
#include "services/analytics/data_manager.h"
#include "ui/daily_challenge.h"
#include "ui/game_controller.h"
#include "ui/input_manager.h"
#include "ui/rate_us_manger.h"
#include "ui/settings_manager.h"
#include "ui/sound.h"
#include "ui/tour_manager.h"

namespace game {

namespace {
void Click() {
  if (Sound* sound = Sound::instance) sound->PlayButtonSound();
}
}  // namespace

void MainScreen::Awake() { instance = this; }

void MainScreen::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void MainScreen::Start() {
  if (GameController* shell = GameController::instance) shell->PushWindow(gameObject());
  eventTimes = engine::PlayerPrefs::GetInt("Startimes", 0);
  if (SettingsManager* settings = SettingsManager::instance) settings->ShowMainPageBtn();
}

// The stored value under this key is 0 until the mode's tour has been opened. The last return
// covers a value outside the enum.
std::string MainScreen::TourKey(GameMode mode) {
  switch (mode) {
    case GameMode::hex: return "HexTour";
    case GameMode::bomb: return "BombTour";
    case GameMode::timer: return "TimerTour";
  }
  return "HexTour";
}

void MainScreen::OnPlayHexButtonPressed() { StartMode(GameMode::hex); }
void MainScreen::OnPlayBombPressed() { StartMode(GameMode::bomb); }
void MainScreen::OnPlayTimerButtonPressed() { StartMode(GameMode::timer); }
void MainScreen::OnPlayDailyPressed() { StartMode(GameMode::hex, true); }

void MainScreen::StartMode(GameMode mode, bool daily) {
  // Comes before any side effect, so a refused second tap neither clicks nor counts as a start.
  if (!PassesInputGate()) return;
  Click();
  // An ordinary start disarms the challenge, so a daily armed earlier does not carry over into it.
  if (DailyChallenge* challenge = DailyChallenge::instance) daily ? challenge->Arm() : challenge->Disarm();
  if (SettingsManager* settings = SettingsManager::instance) settings->HideSettingBtn();
  // Set before the game screen opens, since the mode is a static that other code reads, such as
  // the hint finder's choice of weights.
  GamePlay::GamePlayMode = mode;
  const std::string key = TourKey(mode);
  if (engine::PlayerPrefs::GetInt(key, 0) != 0) {
    if (GamePlay* controller = GamePlay::instance) controller->UIShow();
  } else {
    if (TourManager* tour = TourManager::instance) {
      tour->UIShow();
      switch (mode) {
        case GameMode::hex: tour->ShowHexTour(); break;
        case GameMode::bomb: tour->ShowBombTour(); break;
        case GameMode::timer: tour->ShowTimeTour(); break;
      }
    }
    // Written when the tour opens, not when it is finished, so a tour left halfway is not opened
    // from here again.
    engine::PlayerPrefs::SetInt(key, 1);
  }
  NewEvent();
}

void MainScreen::BtnRate() {
  if (RateUsManger* rating = RateUsManger::instance) rating->RateUIShow();
  Click();
}

void MainScreen::BtnTrans() {
  if (omu::TransManager* picker = omu::TransManager::instance) picker->UIShow();
  Click();
}

void MainScreen::UIShow() {
  gameObject()->SetAsLastSibling();
  if (MainUI) MainUI->SetActive(true);
  if (SettingsManager* settings = SettingsManager::instance) settings->ShowMainPageBtn();
}

// Leaves the settings buttons as they are; `StartMode` hides those itself.
void MainScreen::UIHide() {
  if (MainUI) MainUI->SetActive(false);
}

void MainScreen::NewEvent() {
  // The name takes the count before it is raised: with `eventTimes` at 3 this sends "Start3" and
  // leaves 4. The count rises even without analytics.
  const std::string eventName = "Start" + std::to_string(eventTimes);
  ++eventTimes;
  if (DataManager* analytics = DataManager::instance) analytics->DataUpload(eventName);
}

}  // namespace game
