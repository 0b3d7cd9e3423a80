#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "ui/theme_changed_event.h"

namespace game {

/// Holds the dark or light look, keeps it in the settings store ("isDarkTheme": 0 dark,
/// 1 light) and announces every change.
class ThemeManager : public engine::Component {
 public:
  /// The current theme; the authored value is the default of a fresh install.
  bool isDarkTheme = true;
  /// Raised with the new `isDarkTheme` on every change.
  static inline ThemeChangedEvent OnThemeChangedEvent;

  /// The registered manager; when none is registered yet, the scene's manager is looked up
  /// and registered, so callers may use it before the manager woke.
  [[nodiscard]] static ThemeManager* instance();

  /// Sets the theme, stores it and raises the event when anybody listens.
  void ToggleThemeStatus(bool state);
  /// Reads the stored theme; raises the event only for the light theme.
  void initThemeStatus();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  static inline engine::Ref<ThemeManager> _instance;
};

/// 0 for the dark theme, 1 for the light one; dark when there is no manager.
[[nodiscard]] int ThemeIndex();

}  // namespace game
