// The undo snapshot: the text the one-step undo puts back, read by the board (cells, bombs,
// score) and the tray (its three pieces) on a game in play.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_game.h"
#include "game/board/hex_manager.h"
#include "game/state/game_data_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzGame& game = fuzz::FuzzGame::Get();
  game::GameDataManager::instance->lastMoveData.assign(reinterpret_cast<const char*>(data), size);
  game::HexManager::instance->ProcessUndo();
  // One frame starts what the reading woke (pieces, labels) before the game is wiped again.
  game.Frames(1);
  game.Reset(true);
  return 0;
}
