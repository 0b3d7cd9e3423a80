/*
 * Awake fetches the label before applying the manager's theme, and OnEnable applies it again
 * because toggles raised while disabled never reach this handler.
 */
#include "ui/theme_text_handler.h"

#include "engine/core/game_object.h"
#include "ui/theme_manager.h"

namespace game {

void ThemeTextHandler::Awake() {
  text = gameObject()->GetComponent<engine::Text>();
  OnThemeChangedEvent(ManagerThemeIsDark());
}

void ThemeTextHandler::OnEnable() {
  // The subscription is keyed by this, the key OnDisable passes to remove it.
  ThemeManager::OnThemeChangedEvent.Subscribe(this, [this](bool dark) { OnThemeChangedEvent(dark); });
  OnThemeChangedEvent(ManagerThemeIsDark());
}

void ThemeTextHandler::OnDisable() { ThemeManager::OnThemeChangedEvent.Unsubscribe(this); }

void ThemeTextHandler::OnThemeChangedEvent(bool isDarkTheme) {
  // A label without its list is left as authored.
  if (!text || ThemeColors.size() < 2) return;
  text->color = ThemeColors[isDarkTheme ? 0 : 1];
}

}  // namespace game
