/*
 * One registered manager carries the theme between its flag, the settings store and the event.
 * Enabling reads the store, while a toggle updates flag and store before raising the event.
 * ThemeIndex reads the flag through instance().
 */
#include "ui/theme_manager.h"

#include "engine/core/engine.h"
#include "engine/platform/player_prefs.h"
#include "game/common/find_object.h"

namespace game {

ThemeManager* ThemeManager::instance() {
  if (!_instance) _instance = FindObjectOfType<ThemeManager>();
  return _instance.get();
}

void ThemeManager::Awake() {
  ThemeManager* registered = _instance.get();
  // A manager on another object removes itself; one sharing the registered manager's object must
  // not, since that would destroy both.
  if (registered && registered != this && registered->gameObject() != gameObject()) {
    engine::Engine::current()->scene().Destroy(gameObject());
    return;
  }
  _instance = FindObjectOfType<ThemeManager>();
  if (!_instance) _instance = this;
}

void ThemeManager::OnEnable() { initThemeStatus(); }

void ThemeManager::OnDestroy() {
  if (_instance.get() == this) _instance = nullptr;
}

void ThemeManager::ToggleThemeStatus(bool state) {
  isDarkTheme = state;
  engine::PlayerPrefs::SetInt("isDarkTheme", state ? 0 : 1);
  if (!OnThemeChangedEvent.empty()) OnThemeChangedEvent.Raise(isDarkTheme);
}

void ThemeManager::initThemeStatus() {
  // With nothing stored, the current flag is encoded as the fallback: true gives 0, which reads
  // back as dark.
  const int stored = engine::PlayerPrefs::GetInt("isDarkTheme", isDarkTheme ? 0 : 1);
  isDarkTheme = stored == 0;
  if (stored != 0 && !OnThemeChangedEvent.empty()) OnThemeChangedEvent.Raise(false);
}

int ThemeIndex() {
  ThemeManager* manager = ThemeManager::instance();
  return (manager == nullptr || manager->isDarkTheme) ? 0 : 1;
}

}  // namespace game
