#pragma once

#include <utility>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "ui/theme_colors.h"

namespace game {

/// Colours the text label on its object with the theme's colour. It takes the manager's
/// current theme when it wakes and each time it is enabled, and follows the theme-changed
/// event while enabled. Without a label or with fewer than two colours it does nothing.
class ThemeTextHandler : public engine::Component {
 public:
  ThemeTextHandler() = default;
  /// With its colours already set, so they hold when it wakes.
  explicit ThemeTextHandler(ThemeColorList colors) : ThemeColors(std::move(colors)) {}

  /// [0] dark, [1] light.
  ThemeColorList ThemeColors;
  /// The label on its object, taken when it wakes.
  engine::Ref<engine::Text> text;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Applies entry 0 for the dark theme, else entry 1.
  void OnThemeChangedEvent(bool isDarkTheme);
};

}  // namespace game
