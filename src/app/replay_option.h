#pragma once

#include <optional>
#include <string>

#include "app/command_line.h"
#include "rules/replay.h"
#include "rules/session.h"

namespace app {

/// Reads the file `--replay` names, if any, before anything else starts: false, with one line
/// in `error`, for a file that cannot be read or is not a replay of this game's rules.
bool ReadReplayOption(const CommandLine& commandLine, std::optional<rules::Replay>& replay, std::string& error);

/// The rules as the authored tables make them: the pieces and their weights, the colours,
/// the refill. The scene is built from the same tables.
[[nodiscard]] rules::Session::Setup AuthoredRules();

/// Plays the replay on the replay screen of the built scene; false, with the reason, when it
/// does not play out as recorded (it is then not shown).
bool WatchReplay(const rules::Replay& replay, std::string& error);

}  // namespace app
