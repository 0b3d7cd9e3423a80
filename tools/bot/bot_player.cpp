#include "bot_player.h"

#include <vector>

#include "app/scene/board_layout.h"
#include "app/scene/game_commands.h"
#include "app/scene/game_scene.h"
#include "app/scene/piece_dragger.h"
#include "board_model.h"
#include "engine/engine_factory.h"
#include "game/board/game_play.h"
#include "game/board/hex.h"
#include "game/board/hex_manager.h"
#include "game/board/hex_tray_manager.h"
#include "ui/game_over.h"

namespace bot {
namespace {

// A game the bot keeps alive this long is stopped rather than played for ever.
constexpr int kMaxMovesPerGame = 20000;
// The game-over presentation takes 2.4 s; a little more covers the last clearing.
constexpr int kGameOverFrames = 4 * 60;

std::vector<app::PieceOffset> Shape(const game::Hex& piece) {
  std::vector<app::PieceOffset> cells;
  for (const auto& o : piece.ObjectDetails.objectBlocksids) cells.push_back({o.rowID, o.columnId});
  return cells;
}

int LinesFromPoints(int linePoints) {
  for (int n = 1; n <= 27; ++n) {
    if ((n * 50 + 50) * n == linePoints) return n;
  }
  return 0;
}

}  // namespace

BotPlayer::BotPlayer(const std::string& mode, std::uint64_t seed) {
  // Nobody watches or listens: nothing is drawn, the mixer stays closed, and the music is
  // not synthesised.
  engine_ = engine::CreateEngine(
      {.headless = true, .size = {1080, 1920}, .seed = seed, .silentAudio = true, .render = false});
  app::BuildGameScene(engine_->scene(), {.music = false});
  runner_ = std::make_unique<app::ScriptRunner>(*engine_, static_cast<engine::VirtualBackend&>(engine_->backend()));
  if (app::StartModeFromCommandLine(mode, startError_)) runner_->Wait(1.f);
}

BotPlayer::~BotPlayer() {
  runner_.reset();
  engine_.reset();
}

bool BotPlayer::ready(std::string& error) const {
  error = startError_;
  return startError_.empty();
}

bool BotPlayer::GameOverShown() const {
  const game::GameOver* over = game::GameOver::instance;
  return over && over->GameOverUI && over->GameOverUI->activeInHierarchy();
}

namespace {

// How good a board is after a move that cleared `lines` lines with a piece of `cells` cells:
// lines are worth much, more so together; holes that only a single cell fits cost.
double Value(const BoardModel& after, int lines, std::size_t cells) {
  int isolated = 0, narrow = 0;
  after.CountHoles(isolated, narrow);
  return 60.0 * lines * (lines + 1) + 2.0 * static_cast<double>(cells) - 12.0 * isolated - 4.0 * narrow;
}

// The best value of placing one of `shapes` (other than `skip`) on `board`; false when none fits.
bool BestFollowUp(const BoardModel& board, const std::vector<std::vector<app::PieceOffset>>& shapes, int skip,
                  double& best) {
  bool found = false;
  for (int k = 0; k < static_cast<int>(shapes.size()); ++k) {
    const auto& shape = shapes[static_cast<std::size_t>(k)];
    if (k == skip || shape.empty()) continue;
    for (const auto& cell : app::BoardLayout::Cells()) {
      if (!board.Fits(shape, cell.row, cell.column)) continue;
      BoardModel after = board;
      const int lines = after.Place(shape, cell.row, cell.column);
      const double value = Value(after, lines, shape.size());
      if (!found || value > best) best = value, found = true;
    }
  }
  return found;
}

}  // namespace

bool BotPlayer::FindMove(Move& best) const {
  const game::HexManager* board = game::HexManager::instance;
  const game::HexTrayManager* tray = game::HexTrayManager::instance;
  if (!board || !tray) return false;
  BoardModel model;
  for (const game::HexData& cell : board->HexList) model.SetFilled(cell.rowId, cell.columnId, cell.isFilled);
  std::vector<std::vector<app::PieceOffset>> shapes(3);
  int pieces = 0;
  for (int k = 0; k < 3; ++k) {
    const engine::GameObject* piece = tray->PieceIn(k);
    const game::Hex* hex = piece ? piece->GetComponent<game::Hex>() : nullptr;
    if (hex) shapes[static_cast<std::size_t>(k)] = Shape(*hex), ++pieces;
  }
  // Each move is judged with the best next move of another tray piece after it: a move
  // that leaves no room for the rest of the tray is a last resort.
  bool found = false;
  for (int k = 0; k < 3; ++k) {
    const auto& shape = shapes[static_cast<std::size_t>(k)];
    if (shape.empty()) continue;
    for (const game::HexData& cell : board->HexList) {
      if (!model.Fits(shape, cell.rowId, cell.columnId)) continue;
      BoardModel after = model;
      const int lines = after.Place(shape, cell.rowId, cell.columnId);
      double value = Value(after, lines, shape.size());
      if (pieces > 1) {
        double next = 0;
        value += BestFollowUp(after, shapes, k, next) ? 0.8 * next : -1000.0;
      }
      if (!found || value > best.value) {
        best = {k, cell.rowId, cell.columnId, value};
        found = true;
      }
    }
  }
  return found;
}

void BotPlayer::PlayAgain() {
  engine::GameObject* retry = engine_->scene().Find("Canvas/GameOver/GameOverUI/Panel/RetryBtn");
  if (!retry) return;
  const engine::Vector2 at = runner_->CanvasPointOf(*retry);
  runner_->Press(at);
  runner_->Release(at);
  runner_->Wait(1.f);
}

GameResult BotPlayer::PlayGame() {
  GameResult result;
  game::GamePlay* controller = game::GamePlay::instance;
  // A bomb or the time bar can end the game while moves are still left: no move after that.
  while (controller && result.moves < kMaxMovesPerGame && !GameOverShown() && controller->IsGameInPlay()) {
    Move move;
    if (!FindMove(move)) {
      // Nothing fits: the game is presenting its end.
      for (int i = 0; i < kGameOverFrames && !GameOverShown(); ++i) runner_->Frame();
      break;
    }
    const game::Hex* hex = game::HexTrayManager::instance->PieceIn(move.slot)->GetComponent<game::Hex>();
    const int cells = static_cast<int>(hex->ObjectDetails.objectBlocksids.size());
    const int before = controller->Score;
    std::string error;
    if (app::PieceDragger::Place(*runner_, move.slot, move.row, move.column, error) != app::DropResult::Placed) {
      result.score = controller->Score;
      result.failure = error.empty() ? "a drop where the piece fits came back" : error;
      return result;
    }
    ++result.moves;
    result.lines += LinesFromPoints(controller->Score - before - 10 * cells);
  }
  // The game-over presentation of a bomb or of the time bar is still running.
  for (int i = 0; i < kGameOverFrames && controller && !controller->IsGameInPlay() && !GameOverShown(); ++i) {
    runner_->Frame();
  }
  result.score = controller ? controller->Score : 0;
  if (const game::GameOver* over = game::GameOver::instance; GameOverShown() && over->txtGameOverReason) {
    result.reason = over->txtGameOverReason->text;
  } else if (result.moves >= kMaxMovesPerGame) {
    result.reason = "stopped after " + std::to_string(kMaxMovesPerGame) + " moves";
  }
  PlayAgain();
  return result;
}

}  // namespace bot
