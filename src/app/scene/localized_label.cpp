#include "app/scene/localized_label.h"

#include "engine/core/game_object.h"
#include "engine/platform/player_prefs.h"
#include "game/common/localized_text.h"
#include "localization/omu_localization.h"

namespace app {

void LocalizedLabel::OnEnable() {
  Refresh();
  omu::OmuLocalization::onLanguageChanged.Add(this, [this] { Refresh(); });
}

void LocalizedLabel::OnDisable() { omu::OmuLocalization::onLanguageChanged.Remove(this); }

void LocalizedLabel::Update() {
  if (!scoreKey.empty() && engine::PlayerPrefs::GetInt(scoreKey, 0) != shownScore_) Refresh();
}

void LocalizedLabel::Refresh() {
  engine::Text* label = gameObject()->GetComponent<engine::Text>();
  if (!label) return;
  if (scoreKey.empty()) {
    label->text = game::LocalizedText(key);
    return;
  }
  shownScore_ = engine::PlayerPrefs::GetInt(scoreKey, 0);
  label->text = game::LocalizedFormat(key, shownScore_);
}

LocalizedLabel* Localize(engine::Text* label, std::string key, std::string scoreKey) {
  auto* localized = label->gameObject()->AddComponent<LocalizedLabel>();
  localized->key = std::move(key);
  localized->scoreKey = std::move(scoreKey);
  localized->Refresh();
  return localized;
}

}  // namespace app
