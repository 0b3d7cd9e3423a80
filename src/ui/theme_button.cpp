/*
 * Shows the theme as a switch and passes a new status on to ThemeManager. The initial display
 * reads the manager, whereas a toggle colours the track from the status it is given, because the
 * manager is told last.
 */
#include "ui/theme_button.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "ui/sound.h"
#include "ui/theme_colors.h"
#include "ui/theme_manager.h"

namespace game {

void ThemeButton::initThemeStatus() {
  if (auto* track = gameObject()->GetComponent<engine::Image>())
    track->color = ManagerThemeIsDark() ? OnColor : OffColor;
  if (!btnToggleGraphics) return;
  engine::Transform& knob = btnToggleGraphics->transform();
  engine::Vector2 p = knob.anchoredPosition();
  // The knob's own offset serves for both ends: x = -30 gives 30 for dark and -30 for light, so
  // repeated calls do not drift.
  const float distance = std::fabs(p.x);
  p.x = ManagerThemeIsDark() ? distance : -distance;
  knob.SetAnchoredPosition(p);
}

void ThemeButton::OnToggleStatusChanged(bool status) {
  if (auto* track = gameObject()->GetComponent<engine::Image>()) track->color = status ? OnColor : OffColor;
  if (Sound* sound = Sound::instance) sound->PlayButtonSound();
  if (ThemeManager* manager = ThemeManager::instance()) manager->ToggleThemeStatus(status);
}

}  // namespace game
