/*
 * Looks up and plays the clip for a key on request.
 */
#include "localization/localized_audio.h"

#include "framework/audio/one_shot_audio.h"
#include "framework/core/debugger.h"
#include "localization/omu_localization.h"

namespace omu {

void LocalizedAudio::Play() {
  if (key.empty()) {
    zarnith::Debugger::LogError("This audio key is null", this);
    return;
  }
  // Fetched again on each call, so a language change takes effect at the next `Play`; a failed
  // lookup also replaces the previous clip.
  clip = OmuLocalization::GetAudio(key);
  if (clip) {
    zarnith::OneShotAudio::PlayClipAtPoint(clip, {0.f, 0.f, 0.f});
  } else {
    zarnith::Debugger::LogError("There is not localized audio with the  key{0}", this, key);
  }
}

}  // namespace omu
