#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/event.h"
#include "localization/language.h"

namespace omu {

/// A language button of the language picker: a click makes its language current and
/// remembers the player's choice under "userlanguage" (the button object's name, which is
/// the language's value name).
class Flag : public engine::Component {
 public:
  omu::Language language = omu::Language::English;
  /// Also loads the manager's next scene after the change.
  bool loadNextLevel = false;

  /// Listens to the button on its object (logged when there is none).
  void Start() override;
  void OnDestroy() override;

  /// What a click does: `ChangeLanguage(language)`, then "userlanguage" = the object's name,
  /// then the next scene when `loadNextLevel` is set.
  void OnClick();

 private:
  engine::Ref<engine::Button> button_;
  engine::ListenerId listener_ = 0;
};

}  // namespace omu
