#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/scene/game_commands.h"
#include "app/scene/piece_dragger.h"
#include "app/script.h"
#include "app/script_runner.h"

namespace app::testing {

/// How every scene harness plays, so that a test's "placed" or "ran the script line" means the
/// same whichever harness it runs on.

/// Drags the piece of a slot onto a cell through the pointer path, as a player does, and
/// waits for the placement to finish. A drag that could not be made fails the test.
inline DropResult PlaceThroughPointer(ScriptRunner& runner, int slot, int row, int column) {
  std::string error;
  const DropResult result = PieceDragger::Place(runner, slot, row, column, error);
  EXPECT_NE(result, DropResult::Failed) << error;
  return result;
}

/// Runs one line of script through the script's own grammar and handlers ("key Return").
inline void RunScriptLine(ScriptRunner& runner, const std::string& line) {
  ScriptGrammar grammar;
  RegisterGameScriptWords(grammar);
  std::string error;
  const std::optional<Script> script = Script::Parse(line, grammar, error);
  ASSERT_TRUE(script) << error;
  ASSERT_TRUE(runner.Run(*script, error)) << error;
}

}  // namespace app::testing
