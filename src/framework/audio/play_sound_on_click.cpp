/*
 * Makes a click on the button beside the component play its clip once.
 */
#include "framework/audio/play_sound_on_click.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "framework/audio/one_shot_audio.h"

namespace zarnith {

void PlaySoundOnClick::Start() {
  auto* button = gameObject()->GetComponent<engine::Button>();
  if (!button) return;
  // A weak reference, so a click after the component is gone plays nothing; `clip` is read at
  // click time.
  const engine::Ref<PlaySoundOnClick> self(this);
  button->onClick.AddListener([self] {
    if (PlaySoundOnClick* component = self.get()) OneShotAudio::PlayClipAtPoint(component->clip, {});
  });
}

}  // namespace zarnith
