/*
 * Awake caches the image, and OnEnable subscribes and then applies the stored theme through the
 * same handler the event calls, until OnDisable unsubscribes.
 */
#include "ui/theme_sprite_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "ui/theme_manager.h"

namespace game {

void ThemeSpriteHandler::Awake() { image = gameObject()->GetComponent<engine::Image>(); }

void ThemeSpriteHandler::OnEnable() {
  ThemeManager::OnThemeChangedEvent.Subscribe(this, [this](bool dark) { OnThemeChangedEvent(dark); });
  OnThemeChangedEvent(StoredThemeIsDark());
}

void ThemeSpriteHandler::OnDisable() { ThemeManager::OnThemeChangedEvent.Unsubscribe(this); }

void ThemeSpriteHandler::OnThemeChangedEvent(bool isDarkTheme) {
  // Both entries must exist before indexing; with one colour the image keeps its tint.
  if (ThemeColors.size() < 2) {
    engine::LogError("ui", "ThemeSpriteHandler on {} needs a dark and a light colour", gameObject()->name);
    return;
  }
  if (image) image->color = ThemeColors[isDarkTheme ? 0 : 1];
}

}  // namespace game
