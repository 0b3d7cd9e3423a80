#include "fuzz_game.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/scene/game_commands.h"
#include "app/scene/game_scene.h"
#include "app/scene/one_size_labels.h"
#include "engine/core/log.h"
#include "engine/engine_factory.h"
#include "engine/platform/player_prefs.h"
#include "game/board/game_play.h"
#include "game/board/hex_tray_manager.h"
#include "game/state/game_data_manager.h"

namespace fuzz {

FuzzGame& FuzzGame::Get() {
  static FuzzGame game;
  return game;
}

FuzzGame::FuzzGame() {
  // Damaged input is logged by design; a line per input would drown the fuzzer's own output.
  engine::Log::SetLevel(engine::LogLevel::Silent);
  engine::PlayerPrefs::UseMemory();
  engine_ =
      engine::CreateEngine({.headless = true, .size = {540, 960}, .seed = 1, .silentAudio = true, .render = false});
  app::BuildGameScene(engine_->scene(), {.music = false});
  StopSizingLabels();
  std::string error;
  if (!app::StartModeFromCommandLine("hex", error)) {
    std::fprintf(stderr, "fuzz: %s\n", error.c_str());
    std::abort();
  }
  Frames(60);
  Reset(true);
}

void FuzzGame::StopSizingLabels() {
  // A list's labels agree on one size by measuring their texts with the fonts, which starts
  // fontconfig: its configuration parse loses a few hundred bytes for good, which the leak
  // check blames on the first input. Nothing here is drawn, and no document's reading
  // depends on a label's size.
  std::vector<app::OneSizeLabels*> lists;
  for (const auto& root : engine_->scene().roots()) root->GetComponentsInChildren(lists, true);
  for (app::OneSizeLabels* list : lists) list->SetEnabled(false);
}

void FuzzGame::Frames(int count) {
  for (int i = 0; i < count; ++i) engine_->Step();
}

void FuzzGame::Reset(bool boardTouched) {
  game::GamePlay::GamePlayMode = game::GameMode::hex;
  if (boardTouched) {
    if (auto* tray = game::HexTrayManager::instance) tray->ResetGame();
  }
  // Last, as the launch's check leaves it: a new document, nothing stored.
  if (auto* document = game::GameDataManager::instance) {
    document->ResetGameData();
    document->PlayFromLastStatus = false;
    document->ActivingLastSession = false;
  }
  engine::PlayerPrefs::DeleteAll();
  // The destroys of the restart happen at the end of a frame.
  if (boardTouched) Frames(1);
}

}  // namespace fuzz
