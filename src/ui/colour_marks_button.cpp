/*
 * Ties the switch to the `ColourMarks` setting: enabling it reads the setting into knob and track,
 * toggling it writes the new status back.
 */
#include "ui/colour_marks_button.h"

#include <cmath>

#include "engine/ui/image.h"
#include "ui/colour_marks.h"
#include "ui/sound.h"

namespace game {

void ColourMarksButton::OnEnable() {
  const ColourMarks* marks = ColourMarks::instance;
  // With no `ColourMarks` alive the switch shows off.
  const bool on = marks && marks->on();
  if (btnToggleGraphics) {
    engine::Transform& knob = btnToggleGraphics->transform();
    engine::Vector2 p = knob.anchoredPosition();
    // Only the side changes: a knob at 30 goes to -30 for off, and its distance from the centre is
    // kept.
    const float distance = std::fabs(p.x);
    p.x = on ? distance : -distance;
    knob.SetAnchoredPosition(p);
  }
  ShowTrack(on);
}

void ColourMarksButton::OnToggleStatusChanged(bool status) {
  if (Sound* sound = Sound::instance) sound->PlayButtonSound();
  if (ColourMarks* marks = ColourMarks::instance) marks->SetOn(status);
  ShowTrack(status);
}

void ColourMarksButton::ShowTrack(bool on) {
  if (auto* track = gameObject()->GetComponent<engine::Image>()) track->color = on ? OnColor : OffColor;
}

}  // namespace game
