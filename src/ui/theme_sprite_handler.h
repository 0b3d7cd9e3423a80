#pragma once

#include <utility>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "ui/theme_colors.h"

namespace game {

/// Tints the image on its object with the theme's colour. Each time it is enabled it
/// subscribes to the theme-changed event and takes the stored theme, so an image that was
/// hidden during a switch shows the new colour when it comes back.
class ThemeSpriteHandler : public engine::Component {
 public:
  ThemeSpriteHandler() = default;
  /// With its colours already set, so they hold when it wakes.
  explicit ThemeSpriteHandler(ThemeColorList colors) : ThemeColors(std::move(colors)) {}

  /// [0] dark, [1] light; both are required.
  ThemeColorList ThemeColors;
  /// The image on its object, taken when it wakes.
  engine::Ref<engine::Image> image;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Applies entry 0 for the dark theme, else entry 1.
  void OnThemeChangedEvent(bool isDarkTheme);
};

}  // namespace game
