#pragma once

#include <utility>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "ui/theme_colors.h"

namespace game {

/// Gives the camera on its object the background colour of the theme. It takes the stored
/// theme when it wakes, then follows the theme-changed event while enabled; changes made
/// while it is disabled are caught up only by later events.
class ThemeCameraHandler : public engine::Component {
 public:
  ThemeCameraHandler() = default;
  /// With its colours already set, so they hold when it wakes.
  explicit ThemeCameraHandler(ThemeColorList colors) : ThemeColors(std::move(colors)) {}

  /// [0] dark, [1] light; both are required.
  ThemeColorList ThemeColors;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Applies entry 0 for the dark theme, else entry 1.
  void OnThemeChangedEvent(bool isDarkTheme);

 private:
  engine::Ref<engine::Camera> camera_;
};

}  // namespace game
