#pragma once

#include "app/command_line.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "engine/core/scene.h"

namespace app {

/// Builds the program's scene: the camera, the event system and the interface canvas with
/// every screen.
void BuildShellScene(engine::Scene& scene, const CommandLine& commandLine);
/// Adds the game's own script words ("place SLOT ROW COL") to the grammar.
void RegisterScriptWords(ScriptGrammar& grammar);
/// Adds the handlers of those words.
void RegisterScriptHandlers(ScriptRunner& runner);

}  // namespace app
