#include "app/shell_scene.h"

#include <string>

#include "app/scene/game_commands.h"
#include "app/scene/game_scene.h"
#include "app/scene/language_picker_screen.h"
#include "app/scene/start_up_game.h"
#include "engine/core/log.h"
#include "rules/calendar_date.h"
#include "ui/daily_challenge.h"

namespace app {

void BuildShellScene(engine::Scene& scene, const CommandLine& commandLine) {
  // `--date` stands in for the clock's date before anything asks for today's daily game.
  if (const std::string* date = commandLine.Extra("--date"))
    game::DailyChallenge::dateOverride = rules::ParseDate(*date);
  BuildGameScene(scene);
  // `--lang` chooses a language as the player would in the picker.
  if (const std::string* language = commandLine.Extra("--lang")) {
    std::string error;
    if (!ApplyLanguageFromCommandLine(*language, error)) engine::LogError("app", "{}", error);
  }
  // The game opens on the main screen; `--mode` opens a game of that mode over it, unless
  // the game saved at the last launch resumes.
  if (const std::string* mode = commandLine.Extra("--mode")) {
    std::string error;
    if (!OpenStartUpGame(scene, *mode, error)) engine::LogError("app", "{}", error);
  }
}

void RegisterScriptWords(ScriptGrammar& grammar) { RegisterGameScriptWords(grammar); }

void RegisterScriptHandlers(ScriptRunner& runner) { RegisterGameScriptHandlers(runner); }

}  // namespace app
