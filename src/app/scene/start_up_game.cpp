#include "app/scene/start_up_game.h"

#include "app/scene/game_commands.h"
#include "engine/core/log.h"
#include "game/board/game_mode.h"
#include "game/board/game_play.h"
#include "game/state/game_data_manager.h"

namespace app {
namespace {
bool KnownMode(const std::string& mode) {
  if (mode == "daily") return true;
  for (game::GameMode m : {game::GameMode::hex, game::GameMode::bomb, game::GameMode::timer}) {
    if (game::GameModeName(m) == mode) return true;
  }
  return false;
}
}  // namespace

void StartUpGame::Start() {
  if (!game::GameDataManager::HasStoredGame()) {
    Open();
    return;
  }
  StartCoroutine("OpenUnlessResumed", OpenUnlessResumed());
}

void StartUpGame::Open() {
  std::string error;
  if (!StartModeFromCommandLine(mode, error)) engine::LogError("app", "{}", error);
}

engine::Routine StartUpGame::OpenUnlessResumed() {
  // The resume check runs 0.2 s after the document manager starts, in the frame this
  // component starts; one frame more puts this after it whatever the order within a frame.
  co_await engine::WaitForSeconds(0.2f);
  co_await engine::NextFrame();
  game::GamePlay* controller = game::GamePlay::instance;
  if (!controller || controller->IsGameInPlay()) co_return;
  Open();
}

bool OpenStartUpGame(engine::Scene& scene, const std::string& mode, std::string& error) {
  if (!KnownMode(mode)) {
    error = "unknown mode '" + mode + "' (hex, bomb, timer or daily)";
    return false;
  }
  if (!game::GamePlay::instance) {
    error = "the scene has no game-play screen";
    return false;
  }
  scene.CreateRoot("StartUpGame")->AddComponent<StartUpGame>()->mode = mode;
  return true;
}

}  // namespace app
