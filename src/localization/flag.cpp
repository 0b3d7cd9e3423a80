/*
 * Connects a picker button to the language change: `Start` subscribes, `OnDestroy` unsubscribes,
 * and a click changes the language before anything else.
 */
#include "localization/flag.h"

#include "engine/core/game_object.h"
#include "engine/platform/player_prefs.h"
#include "framework/core/debugger.h"
#include "localization/omu_localization.h"
#include "localization/trans_manager.h"

namespace omu {

void Flag::Start() {
  button_ = gameObject()->GetComponent<engine::Button>();
  if (!button_) {
    zarnith::Debugger::LogError("{0} has no button component", gameObject(), gameObject()->name);
    return;
  }
  // The lambda captures `this`, so the id is kept for `OnDestroy` to remove the listener before
  // this object is gone.
  listener_ = button_->onClick.AddListener([this] { OnClick(); });
}

void Flag::OnDestroy() {
  if (engine::Button* button = button_.get()) button->onClick.RemoveListener(listener_);
}

void Flag::OnClick() {
  OmuLocalization::ChangeLanguage(language);
  engine::PlayerPrefs::SetString(TransManager::kUserLanguagePref, gameObject()->name);
  if (loadNextLevel) OmuLocalization::LoadNextLevel();
}

}  // namespace omu
