/*
 * Keeps a label's font matched to the current language without touching its text. Start finds the
 * label, hands over a first font change to run once the manager is initialized, then subscribes to
 * later changes; OnDestroy ends that subscription.
 */
#include "localization/localized_font.h"

#include "engine/core/game_object.h"
#include "framework/core/debugger.h"
#include "framework/core/zarnith.h"
#include "localization/language_fonts.h"
#include "localization/omu_localization.h"

namespace omu {

void LocalizedFont::Start() {
  label = gameObject()->GetComponent<engine::Text>();
  if (!label) {
    zarnith::Debugger::LogError("{0} has no user-interface text component", gameObject(), gameObject()->name);
    return;
  }
  if (OmuLocalization::LoadIfNotInScene()) {
    const engine::Ref<LocalizedFont> self(this);
    zarnith::Zarnith::When(&OmuLocalization::IsInitialized, [self] {
      if (LocalizedFont* component = self.get()) component->_OnLanguageChanged();
    });
  }
  // Subscribing comes after LoadIfNotInScene, so a change raised inside that call misses this
  // handler; the When callback above covers it.
  OmuLocalization::onLanguageChanged.Add(this, [this] { _OnLanguageChanged(); });
  subscribed_ = true;
}

void LocalizedFont::OnDestroy() {
  if (subscribed_) OmuLocalization::onLanguageChanged.Remove(this);
}

void LocalizedFont::_OnLanguageChanged() {
  if (engine::Text* text = label.get()) LanguageFonts::ApplyTo(*text, OmuLocalization::CurrentLanguage());
}

}  // namespace omu
