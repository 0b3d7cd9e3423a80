/*
 * Gives both dialog buttons the same response: a press that passes the input gate plays the button
 * sound, and a refused one does nothing.
 */
#include "ui/common_dialog.h"

#include "ui/input_manager.h"
#include "ui/sound.h"

namespace game {

namespace {
void GatedClick() {
  if (!PassesInputGate()) return;
  if (Sound* sound = Sound::instance) sound->PlayButtonSound();
}
}  // namespace

void CommonDialog::OnOkButtonPressed() { GatedClick(); }

void CommonDialog::OnCloseButtonPressed() { GatedClick(); }

}  // namespace game
