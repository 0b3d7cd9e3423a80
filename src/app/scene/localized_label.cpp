/*
 * Keeps score labels in step with two sources: language changes arrive through an event subscribed
 * to while the component is enabled, and the stored number is polled against the last one shown.
 * Both lead to `Refresh`, which rewrites text and font together. The free functions attach the
 * component that suits a label.
 */
#include "app/scene/localized_label.h"

#include "engine/core/game_object.h"
#include "engine/platform/player_prefs.h"
#include "game/common/localized_text.h"
#include "localization/language_fonts.h"
#include "localization/localized_font.h"
#include "localization/localized_string.h"
#include "localization/omu_localization.h"

namespace app {

void LocalizedLabel::OnEnable() {
  Refresh();
  // `this` is the key of the subscription, and `OnDisable` removes by it; without that the event
  // would go on calling into a disabled label.
  omu::OmuLocalization::onLanguageChanged.Add(this, [this] { Refresh(); });
}

void LocalizedLabel::OnDisable() { omu::OmuLocalization::onLanguageChanged.Remove(this); }

void LocalizedLabel::Update() {
  if (engine::PlayerPrefs::GetInt(scoreKey, 0) != shownScore_) Refresh();
}

void LocalizedLabel::Refresh() {
  engine::Text* label = gameObject()->GetComponent<engine::Text>();
  if (!label) return;
  shownScore_ = engine::PlayerPrefs::GetInt(scoreKey, 0);
  label->text = game::LocalizedFormat(key, shownScore_);
  omu::LanguageFonts::ApplyTo(*label, omu::OmuLocalization::CurrentLanguage());
}

void Localize(engine::Text* label, std::string key) {
  label->gameObject()->AddComponent<omu::LocalizedString>()->key = std::move(key);
}

LocalizedLabel* LocalizeScore(engine::Text* label, std::string key, std::string scoreKey) {
  auto* localized = label->gameObject()->AddComponent<LocalizedLabel>();
  localized->key = std::move(key);
  localized->scoreKey = std::move(scoreKey);
  // `Refresh` reads both keys, so it runs only after they are set.
  localized->Refresh();
  return localized;
}

engine::Text* FollowLanguageFont(engine::Text* label) {
  label->gameObject()->AddComponent<omu::LocalizedFont>();
  return label;
}

}  // namespace app
