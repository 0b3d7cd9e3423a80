/*
 * Switches the groups of the settings menu on and off. Both page methods set every group, so the
 * result does not depend on the page shown before. They leave the background hidden; Settings
 * turns it on through ShowBG when the menu opens.
 */
#include "ui/settings_manager.h"

#include "services/random_apps_manager.h"

namespace game {
namespace {

// An unset reference is skipped, so a scene may leave out a group.
void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}

void HidePromotion() {
  if (RandomAppsManager* promotion = RandomAppsManager::Instance) promotion->RandomAppsHide();
}

}  // namespace

void SettingsManager::Awake() { instance = this; }

void SettingsManager::OnDestroy() {
  // If another instance has taken over the pointer, it is left alone.
  if (instance == this) instance = nullptr;
}

void SettingsManager::PushToTop() { gameObject()->SetAsLastSibling(); }

void SettingsManager::ShowMainPageBtn() {
  PushToTop();
  Show(settingBG, false);
  Show(SocalBtns, true);
  Show(HomeBtn, false);
  Show(RestartBtn, false);
  Show(settingsPage, true);
  HidePromotion();
}

void SettingsManager::ShowGamePlayPageBtn() {
  PushToTop();
  Show(settingBG, false);
  Show(SocalBtns, false);
  Show(HomeBtn, true);
  Show(RestartBtn, true);
  Show(settingsPage, true);
  HidePromotion();
}

void SettingsManager::HideSettingBtn() {
  Show(SocalBtns, false);
  Show(HomeBtn, false);
  Show(RestartBtn, false);
  Show(settingBG, false);
  Show(settingsPage, false);
}

void SettingsManager::ShowBG() { Show(settingBG, true); }

void SettingsManager::HideBG() { Show(settingBG, false); }

}  // namespace game
