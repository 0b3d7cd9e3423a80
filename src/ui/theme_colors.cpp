/*
 * Tells whether the theme is dark, from the manager's flag or the stored setting.
 */
#include "ui/theme_colors.h"

#include "engine/platform/player_prefs.h"
#include "ui/theme_manager.h"

namespace game {

bool ManagerThemeIsDark() {
  const ThemeManager* manager = ThemeManager::instance();
  return manager == nullptr || manager->isDarkTheme;
}

// The fallback is given in stored form, so one comparison with 0 serves both cases.
bool StoredThemeIsDark() { return engine::PlayerPrefs::GetInt("isDarkTheme", ManagerThemeIsDark() ? 0 : 1) == 0; }

}  // namespace game
