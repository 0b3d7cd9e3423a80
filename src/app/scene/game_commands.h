#pragma once

#include <string>

#include "app/script.h"
#include "app/script_runner.h"

namespace app {

/// Adds the game's script words to a grammar and their handlers to a runner:
/// `place SLOT ROW COL` drags the piece of tray slot SLOT (0–2) so that its marker lands on
/// cell (ROW, COL), through the real pointer path, and waits for the placement to finish.
/// A drop where the piece does not fit is no error (the piece goes back, as for a player);
/// an empty slot or a missing cell stops the script. `language NAME` does what tapping that
/// language in the picker does; `open-languages` opens the picker.
void RegisterGameScriptCommands(ScriptGrammar& grammar, ScriptRunner& runner);
/// The same in two halves, for a program that parses its script before it has a runner.
void RegisterGameScriptWords(ScriptGrammar& grammar);
void RegisterGameScriptHandlers(ScriptRunner& runner);

/// Opens a game of the named mode ("hex", "bomb" or "timer") the way a tour's close button
/// does: the mode is set, then the game-play screen's `UIShow`. False, with `error`, for another name or when there is
/// no game-play screen.
bool StartModeFromCommandLine(const std::string& mode, std::string& error);

}  // namespace app
