/*
 * Picks a language by name and makes it current. On Start, RestoreLanguage takes the name kept in
 * the player settings, or tries the device's languages in order until HasButton accepts one, and
 * passes it to Changelanguage. That method parses, applies and stores the name, so a first choice
 * is found in the settings at the next launch.
 */
#include "localization/trans_manager.h"

#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "framework/core/debugger.h"
#include "localization/language.h"
#include "localization/omu_localization.h"

namespace omu {

void TransManager::Awake() { instance = this; }

void TransManager::OnDestroy() {
  // A picker that woke later may have taken the slot; its registration stays.
  if (instance == this) instance = nullptr;
}

void TransManager::Start() { RestoreLanguage(); }

void TransManager::RestoreLanguage() {
  std::string stored = engine::PlayerPrefs::GetString(kUserLanguagePref, "null");
  zarnith::Debugger::Log("userlanguage{0}", stored);
  if (stored == "null") {
    // Stands when no device language has a button: {"Norwegian", "German"} with a "German" button
    // gives "German", with neither it stays English.
    stored = LanguageName(Language::English);
    for (const std::string& name : DeviceLanguageNames()) {
      if (!HasButton(name)) continue;
      stored = name;
      break;
    }
  }
  Changelanguage(stored);
}

void TransManager::UIShow() {
  gameObject()->SetAsLastSibling();
  if (TransUI) TransUI->SetActive(true);
}

void TransManager::UIHide() {
  if (TransUI) TransUI->SetActive(false);
}

void TransManager::Changelanguage(const std::string& name) {
  const std::optional<Language> language = ParseLanguage(name, true);
  // Returning before the store keeps an unknown name out of the settings.
  if (!language) return;
  OmuLocalization::ChangeLanguage(*language);
  engine::PlayerPrefs::SetString(kUserLanguagePref, name);
  zarnith::Debugger::Log("changelanguage{0}", name);
}

bool TransManager::HasButton(const std::string& name) const {
  const engine::GameObject* list = TransList.get();
  if (!list) return false;
  for (const auto& child : list->children()) {
    if (child->name == name) return true;
  }
  return false;
}

std::vector<std::string> TransManager::DeviceLanguageNames() {
  std::vector<std::string> names = engine::Application::systemLanguages();
  // The platform names the two written forms of Chinese apart; our buttons do too.
  for (std::string& name : names) {
    if (name == "ChineseSimplified") name = LanguageName(Language::Chinese);
    if (name == "ChineseTraditional") name = LanguageName(Language::ChineseTW);
  }
  return names;
}

}  // namespace omu
