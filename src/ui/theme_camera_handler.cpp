/*
 * Colours the camera's background from a two-entry list, using one method for both the stored
 * theme at start and later theme events.
 */
#include "ui/theme_camera_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "ui/theme_manager.h"

namespace game {

void ThemeCameraHandler::Awake() {
  // Fetched before the first colour is applied, which would otherwise be skipped.
  camera_ = gameObject()->GetComponent<engine::Camera>();
  OnThemeChangedEvent(StoredThemeIsDark());
}

void ThemeCameraHandler::OnEnable() {
  // The handler captures this, so OnDisable has to remove it, using the same pointer as key.
  ThemeManager::OnThemeChangedEvent.Subscribe(this, [this](bool dark) { OnThemeChangedEvent(dark); });
}

void ThemeCameraHandler::OnDisable() { ThemeManager::OnThemeChangedEvent.Unsubscribe(this); }

void ThemeCameraHandler::OnThemeChangedEvent(bool isDarkTheme) {
  if (ThemeColors.size() < 2) {
    engine::LogError("ui", "ThemeCameraHandler on {} needs a dark and a light colour", gameObject()->name);
    return;
  }
  if (camera_) camera_->backgroundColor = ThemeColors[isDarkTheme ? 0 : 1];
}

}  // namespace game
