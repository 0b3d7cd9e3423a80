// The stored game as a launch reads it: the text under "TessaroGameData" (and the undo
// snapshot beside it) goes through the resume check, and when the check resumes the game,
// the board and the tray read the document as a resumed game does.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/player_prefs.h"
#include "fuzz_game.h"
#include "game/board/hex_manager.h"
#include "game/state/game_data_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzGame& game = fuzz::FuzzGame::Get();
  const std::string input(reinterpret_cast<const char*>(data), size);
  // A form feed, which no document of ours holds, separates the game from its undo snapshot.
  const std::size_t split = input.find('\f');
  engine::PlayerPrefs::SetString("TessaroGameData", input.substr(0, split));
  if (split != std::string::npos) engine::PlayerPrefs::SetString("lastMoveData", input.substr(split + 1));

  game::GameDataManager& document = *game::GameDataManager::instance;
  document.CheckForLastStatus();
  const bool resumed = document.PlayFromLastStatus;
  if (resumed) {
    // At a launch the board reads the document when it starts; here it started long ago.
    game::HexManager& board = *game::HexManager::instance;
    board.HexList.clear();
    board.InitializeHexs();
  }
  // A frame starts what the reading woke (pieces, labels) before the game is wiped again; a
  // discarded document changed nothing a frame would show.
  if (resumed) game.Frames(1);
  game.Reset(resumed);
  return 0;
}
