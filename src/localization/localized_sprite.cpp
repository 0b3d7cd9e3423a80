/*
 * Puts the current language's sprite on an image and repeats that for each registered component
 * when the manager changes language. Start finds the image, arranges the first fill, joins the
 * static list and installs OnLanguageChanged as the manager's sprite hook.
 */
#include "localization/localized_sprite.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "framework/core/debugger.h"
#include "framework/core/zarnith.h"
#include "localization/omu_localization.h"

namespace omu {

void LocalizedSprite::Start() {
  if (type == SpriteComponentType::SpriteRenderer) {
    zarnith::Debugger::LogError("{0} has no sprite renderer component", gameObject(), gameObject()->name);
    return;
  }
  image = gameObject()->GetComponent<engine::Image>();
  if (!image) {
    zarnith::Debugger::LogError("{0} has no image component", gameObject(), gameObject()->name);
    return;
  }
  if (OmuLocalization::LoadIfNotInScene()) {
    const engine::Ref<LocalizedSprite> self(this);
    zarnith::Zarnith::When(&OmuLocalization::IsInitialized, [self] {
      if (LocalizedSprite* component = self.get()) component->_OnLanguageChanged();
    });
  }
  if (!LocalizedSprites) LocalizedSprites.emplace();
  const engine::Ref<LocalizedSprite> self(this);
  // The search keeps a component from being listed twice and refreshed twice per change.
  if (std::find(LocalizedSprites->begin(), LocalizedSprites->end(), self) == LocalizedSprites->end()) {
    LocalizedSprites->push_back(self);
  }
  OmuLocalization::refreshLocalizedSprites = &LocalizedSprite::OnLanguageChanged;
}

void LocalizedSprite::_OnLanguageChanged() {
  // The result is assigned even when null, so a missing key clears the picture instead of leaving
  // the previous language's one.
  if (engine::Image* target = image.get()) target->sprite = OmuLocalization::GetSprite(key);
}

void LocalizedSprite::OnLanguageChanged() {
  if (!LocalizedSprites) return;
  // References to destroyed components read null and are removed before the pass.
  std::erase_if(*LocalizedSprites, [](const engine::Ref<LocalizedSprite>& entry) { return !entry; });
  const std::vector<engine::Ref<LocalizedSprite>> registered = *LocalizedSprites;
  for (const engine::Ref<LocalizedSprite>& entry : registered) {
    if (LocalizedSprite* component = entry.get()) component->_OnLanguageChanged();
  }
}

}  // namespace omu
