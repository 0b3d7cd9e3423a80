#include "ui/settings_manager.h"

namespace game {

void SettingsManager::Awake() { instance = this; }

void SettingsManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void SettingsManager::ShowGamePlayPageBtn() {}

}  // namespace game
