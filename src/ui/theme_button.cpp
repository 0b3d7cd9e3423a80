#include "ui/theme_button.h"

#include <cmath>

#include "engine/core/transform.h"
#include "ui/sound.h"
#include "ui/theme_colors.h"
#include "ui/theme_manager.h"

namespace game {

void ThemeButton::initThemeStatus() {
  if (!btnToggleGraphics) return;
  engine::Transform& knob = btnToggleGraphics->transform();
  engine::Vector2 p = knob.anchoredPosition();
  const float distance = std::fabs(p.x);
  p.x = ManagerThemeIsDark() ? distance : -distance;
  knob.SetAnchoredPosition(p);
}

void ThemeButton::OnToggleStatusChanged(bool status) {
  if (Sound* sound = Sound::instance) sound->PlayButtonSound();
  if (ThemeManager* manager = ThemeManager::instance()) manager->ToggleThemeStatus(status);
}

}  // namespace game
