/*
 * Fills a label with the current language's text for a key and then sets a font to suit it. Start
 * finds the label, arranges the first fill and adds the component to a static list. The manager
 * reaches that list through a hook installed here, so one language change refreshes each living
 * label.
 */
#include "localization/localized_string.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "framework/core/debugger.h"
#include "framework/core/zarnith.h"
#include "localization/language_fonts.h"
#include "localization/omu_localization.h"

namespace omu {

void LocalizedString::Start() {
  if (type == TextComponentType::TextMesh) {
    zarnith::Debugger::LogError("{0} has no text mesh component", gameObject(), gameObject()->name);
    return;
  }
  label = gameObject()->GetComponent<engine::Text>();
  if (!label) {
    zarnith::Debugger::LogError("{0} has no user-interface text component", gameObject(), gameObject()->name);
    return;
  }
  if (OmuLocalization::LoadIfNotInScene()) {
    const engine::Ref<LocalizedString> self(this);
    // The callback holds a reference rather than a bare pointer, because the component may be
    // destroyed before the condition is met.
    zarnith::Zarnith::When(&OmuLocalization::IsInitialized, [self] {
      if (LocalizedString* component = self.get()) component->_OnLanguageChanged();
    });
  }
  if (!LocalizedStrings) LocalizedStrings.emplace();
  const engine::Ref<LocalizedString> self(this);
  if (std::find(LocalizedStrings->begin(), LocalizedStrings->end(), self) == LocalizedStrings->end()) {
    LocalizedStrings->push_back(self);
  }
  OmuLocalization::refreshLocalizedStrings = &LocalizedString::OnLanguageChanged;
}

void LocalizedString::_OnLanguageChanged() {
  engine::Text* text = label.get();
  if (!text) return;
  text->text = OmuLocalization::GetValueOf(key).value_or("");
  // The font choice can depend on the letters in the label, so the new text has to be in place
  // first.
  LanguageFonts::ApplyToText(*text, OmuLocalization::CurrentLanguage());
}

void LocalizedString::OnLanguageChanged() {
  if (!LocalizedStrings) return;
  // Components of scenes that are gone read null; dropping them keeps the list to the
  // living scene's labels.
  std::erase_if(*LocalizedStrings, [](const engine::Ref<LocalizedString>& entry) { return !entry; });
  // The loop runs over a copy, so a component that registers during a refresh cannot invalidate
  // the iteration.
  const std::vector<engine::Ref<LocalizedString>> registered = *LocalizedStrings;
  for (const engine::Ref<LocalizedString>& entry : registered) {
    if (LocalizedString* component = entry.get()) component->_OnLanguageChanged();
  }
}

}  // namespace omu
