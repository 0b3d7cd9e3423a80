/*
 * Sets the object's layout direction from the font of the current language, once a language is
 * there and again at each change event.
 */
#include "localization/localized_layout_direction.h"

#include "engine/core/game_object.h"
#include "framework/core/zarnith.h"
#include "localization/language_fonts.h"
#include "localization/omu_localization.h"

namespace omu {

void LocalizedLayoutDirection::Start() {
  if (OmuLocalization::LoadIfNotInScene()) {
    const engine::Ref<LocalizedLayoutDirection> self(this);
    // The callback may outlive this component, so it holds a Ref and does nothing once that reads
    // null.
    zarnith::Zarnith::When(&OmuLocalization::IsInitialized, [self] {
      if (LocalizedLayoutDirection* component = self.get()) component->_OnLanguageChanged();
    });
  }
  // Subscribes even when loading failed, so a later change still arrives. The callback captures a
  // bare `this`, which is why OnDestroy must remove it.
  OmuLocalization::onLanguageChanged.Add(this, [this] { _OnLanguageChanged(); });
  subscribed_ = true;
}

void LocalizedLayoutDirection::OnDestroy() {
  if (subscribed_) OmuLocalization::onLanguageChanged.Remove(this);
}

void LocalizedLayoutDirection::_OnLanguageChanged() {
  transform().SetLayoutDirection(WritesRightToLeft(OmuLocalization::CurrentLanguage())
                                     ? engine::LayoutDirection::RightToLeft
                                     : engine::LayoutDirection::LeftToRight);
}

bool LocalizedLayoutDirection::WritesRightToLeft(Language language) {
  return LanguageFonts::For(language).direction == engine::TextDirection::RightToLeft;
}

}  // namespace omu
