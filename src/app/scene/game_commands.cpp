/*
 * Connects script words and a mode name to the running game's own screens. The words go into a
 * grammar and their handlers into a runner separately, under the same names, so a word added to
 * one half needs its partner in the other. A handler that returns false reports failure, with the
 * reason in `error`.
 */
#include "app/scene/game_commands.h"

#include "app/scene/language_picker_screen.h"
#include "app/scene/piece_dragger.h"
#include "game/board/game_mode.h"
#include "game/board/game_play.h"
#include "localization/trans_manager.h"
#include "ui/daily_challenge.h"

namespace app {

void RegisterGameScriptWords(ScriptGrammar& grammar) {
  grammar.Add("place", {3, 3, {true, true, true}, {}});
  grammar.Add("language", {1, 1, {}, {}});
  grammar.Add("open-languages", {0, 0, {}, {}});
}

void RegisterGameScriptHandlers(ScriptRunner& runner) {
  runner.SetHandler("place", [](const ScriptCommand& c, ScriptRunner& r, std::string& error) {
    // Truncates the number and compares it back, so fractions are refused: 2.5 becomes 2, which
    // differs, while 2.0 passes.
    const auto whole = [&](std::size_t i, int& out) {
      const float value = c.Number(i);
      out = static_cast<int>(value);
      return static_cast<float>(out) == value;
    };
    int slot = 0, row = 0, column = 0;
    if (!whole(0, slot) || !whole(1, row) || !whole(2, column)) {
      error = "'place' takes whole numbers";
      return false;
    }
    return PieceDragger::Place(r, slot, row, column, error) != DropResult::Failed;
  });
  runner.SetHandler("language", [](const ScriptCommand& c, ScriptRunner& r, std::string& error) {
    if (!ApplyLanguageFromCommandLine(c.args[0], error)) return false;
    r.Frame();
    return true;
  });
  runner.SetHandler("open-languages", [](const ScriptCommand&, ScriptRunner& r, std::string& error) {
    if (!OpenLanguagePicker()) {
      error = "the scene has no language picker";
      return false;
    }
    r.Frame();
    return true;
  });
}

void RegisterGameScriptCommands(ScriptGrammar& grammar, ScriptRunner& runner) {
  RegisterGameScriptWords(grammar);
  RegisterGameScriptHandlers(runner);
}

bool StartModeFromCommandLine(const std::string& mode, std::string& error) {
  game::GameMode chosen = game::GameMode::hex;
  // "daily" is not one of the modes in the loop: it counts as known from the start, and `chosen`
  // keeps its initial hex.
  const bool daily = mode == "daily";
  bool known = daily;
  for (game::GameMode m : {game::GameMode::hex, game::GameMode::bomb, game::GameMode::timer}) {
    if (game::GameModeName(m) == mode) chosen = m, known = true;
  }
  if (!known) {
    error = "unknown mode '" + mode + "' (hex, bomb, timer or daily)";
    return false;
  }
  // Both refusals come before the first change, so a failed call leaves the mode and the daily
  // challenge as they were.
  game::GamePlay* controller = game::GamePlay::instance;
  if (!controller) {
    error = "the scene has no game-play screen";
    return false;
  }
  game::GamePlay::GamePlayMode = chosen;
  // An ordinary mode disarms the challenge, so an earlier arming does not carry over. This and the
  // mode are set before UIShow opens the screen.
  if (game::DailyChallenge* challenge = game::DailyChallenge::instance) daily ? challenge->Arm() : challenge->Disarm();
  // The game-play screen writes its texts as it opens; before the first frame the picker
  // has not yet restored the player's language.
  if (omu::TransManager* picker = omu::TransManager::instance) picker->RestoreLanguage();
  controller->UIShow();
  return true;
}

}  // namespace app
