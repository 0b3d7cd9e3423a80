/*
 * Rewrites its label from the key pattern when enabled and on each language change, and stops
 * listening when disabled.
 */
#include "app/scene/key_caps_label.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/common/localized_text.h"
#include "localization/language_fonts.h"
#include "localization/omu_localization.h"

namespace app {

void KeyCapsLabel::OnEnable() {
  Refresh();
  omu::OmuLocalization::onLanguageChanged.Add(this, [this] { Refresh(); });
}

void KeyCapsLabel::OnDisable() { omu::OmuLocalization::onLanguageChanged.Remove(this); }

void KeyCapsLabel::Refresh() {
  engine::Text* label = gameObject()->GetComponent<engine::Text>();
  if (!label) return;
  label->text = ExpandKeyCaps(pattern, [](std::string_view key) { return game::LocalizedText(key); });
  // The font is applied at each refresh, because the key names may change script with the
  // language.
  omu::LanguageFonts::ApplyToText(*label, omu::OmuLocalization::CurrentLanguage());
}

}  // namespace app
