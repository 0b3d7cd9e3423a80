#include "app/shell_scene.h"

#include <string>

#include "app/scene/game_commands.h"
#include "app/scene/game_scene.h"

namespace app {

void BuildShellScene(engine::Scene& scene, const CommandLine& commandLine) {
  BuildGameScene(scene);
  // The game opens on the main screen; `--mode` opens a game of that mode over it.
  if (const std::string* mode = commandLine.Extra("--mode")) {
    scene.CreateRoot("ModeStartOnLaunch")->AddComponent<ModeStartOnLaunch>()->mode = *mode;
  }
}

void RegisterScriptWords(ScriptGrammar& grammar) { RegisterGameScriptWords(grammar); }

void RegisterScriptHandlers(ScriptRunner& runner) { RegisterGameScriptHandlers(runner); }

}  // namespace app
