#pragma once

#include <string>

#include "engine/core/game_object.h"

namespace omu {
class TransManager;
}

namespace app {

class ThemedLook;

/// The language picker window "TransScreen": over a dimmer, a panel headed by the current
/// language's flag and own name, a grid of the 34 language buttons a page at a time (each
/// button, named after its `Language` value, shows the flag and the language's own name in
/// its own script), page arrows and a close button.
class LanguagePickerScreen {
 public:
  /// Builds the window as the last child of `canvas`, hidden; its `TransManager` restores
  /// the player's language when it starts.
  static omu::TransManager* Build(engine::GameObject* canvas, ThemedLook& look);
};

/// Opens the picker as the main screen's language button does. False when the scene has
/// no picker.
bool OpenLanguagePicker();

/// Does what tapping that language's button in the picker does: the language becomes
/// current and is stored as the player's choice, so later launches start in it too. The
/// name is a `Language` value name in any letter case ("korean"); the button's own name is
/// what is stored. False, with `error`, for a name that is no language or a scene without
/// the picker.
bool ApplyLanguageFromCommandLine(const std::string& name, std::string& error);

}  // namespace app
