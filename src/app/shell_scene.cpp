#include "app/shell_scene.h"

#include <string>

#include "app/scene/game_commands.h"
#include "app/scene/game_scene.h"
#include "app/scene/start_up_game.h"
#include "engine/core/log.h"

namespace app {

void BuildShellScene(engine::Scene& scene, const CommandLine& commandLine) {
  BuildGameScene(scene);
  // Until the main screen exists, the game opens straight into a game (plain by default),
  // unless the game saved at the last launch resumes.
  const std::string* mode = commandLine.Extra("--mode");
  std::string error;
  if (!OpenStartUpGame(scene, mode ? *mode : "hex", error)) engine::LogError("app", "{}", error);
}

void RegisterScriptWords(ScriptGrammar& grammar) { RegisterGameScriptWords(grammar); }

void RegisterScriptHandlers(ScriptRunner& runner) { RegisterGameScriptHandlers(runner); }

}  // namespace app
