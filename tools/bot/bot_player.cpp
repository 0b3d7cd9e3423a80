#include "bot_player.h"

#include <vector>

#include "app/scene/board_layout.h"
#include "app/scene/game_commands.h"
#include "app/scene/game_scene.h"
#include "app/scene/piece_dragger.h"
#include "engine/core/time.h"
#include "engine/engine_factory.h"
#include "game/board/game_play.h"
#include "game/board/game_rules.h"
#include "game/board/hex.h"
#include "game/board/hex_manager.h"
#include "game/board/hex_tray_manager.h"
#include "game/common/localized_text.h"
#include "move_chooser.h"
#include "rules/moves.h"
#include "ui/game_controller.h"
#include "ui/game_over.h"

namespace bot {
namespace {

// The game-over presentation takes 2.4 s; a little more covers the last clearing.
constexpr int kGameOverFrames = 4 * 60;
constexpr int kFramesPerSecond = 60;
// A drag is a press, eight moves and the release, a frame each.
constexpr int kDragFrames = 10;
// A move's drop comes this long before its seconds are up, so that it never falls on the
// frame the bar runs out on: a move is made exactly when the bar still holds its seconds.
constexpr int kDropLead = kFramesPerSecond / 2;

int LinesFromPoints(int linePoints) {
  for (int n = 1; n <= rules::geometry::kLineCount; ++n) {
    if (rules::LinePoints(n) == linePoints) return n;
  }
  return 0;
}

}  // namespace

BotPlayer::BotPlayer(const std::string& mode, std::uint64_t seed, int moveSeconds, const Chooser& chooser)
    : chooser_(chooser), timer_(mode == "timer"), moveSeconds_(moveSeconds) {
  // Nobody watches or listens: nothing is drawn, the mixer stays closed, and the music is
  // not synthesised.
  engine_ = engine::CreateEngine(
      {.headless = true, .size = {1080, 1920}, .seed = seed, .silentAudio = true, .render = false});
  app::BuildGameScene(engine_->scene(), {.music = false});
  runner_ = std::make_unique<app::ScriptRunner>(*engine_, static_cast<engine::VirtualBackend&>(engine_->backend()));
  if (!app::StartModeFromCommandLine(mode, startError_)) return;
  // The screen opened before any frame: its countdown started now.
  inPlay_ = true;
  countdownFrame_ = engine::Time::frameCount;
  for (int i = 0; i < kFramesPerSecond; ++i) Frame();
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

std::string ReasonName(const std::string& shown) {
  for (const auto& [key, name] : kReasons) {
    if (game::LocalizedText(key) == shown) return name;
  }
  return shown;
}

bool BotPlayer::FindMove(Move& best) const {
  const game::HexTrayManager* tray = game::HexTrayManager::instance;
  if (!game::HexManager::instance || !tray) return false;
  std::array<const rules::PieceShape*, 3> shapes{};
  for (int k = 0; k < 3; ++k) {
    engine::GameObject* piece = tray->PieceIn(k);
    if (game::Hex* hex = piece ? piece->GetComponent<game::Hex>() : nullptr) {
      shapes[static_cast<std::size_t>(k)] = &hex->RulesShape();
    }
  }
  return chooser_.Choose(game::BoardPosition(), shapes, best);
}

void BotPlayer::Frame() {
  runner_->Frame();
  WatchCountdown();
}

void BotPlayer::WatchCountdown() {
  const game::GamePlay* controller = game::GamePlay::instance;
  const bool inPlay = controller && controller->IsGameInPlay();
  // The screen opens the next game, and starts its countdown, in the frame that takes Retry.
  if (inPlay && !inPlay_) countdownFrame_ = engine::Time::frameCount;
  inPlay_ = inPlay;
}

bool BotPlayer::WaitForMoveSlot(int moveIndex, std::string& error) {
  const game::GamePlay* controller = game::GamePlay::instance;
  const int dropFrame = countdownFrame_ + (moveIndex + 1) * moveSeconds_ * kFramesPerSecond - kDropLead;
  const int dragFrame = dropFrame - kDragFrames;
  if (engine::Time::frameCount > dragFrame) {
    error = "the last move played out past its " + std::to_string(moveSeconds_) + " seconds";
    return false;
  }
  while (engine::Time::frameCount < dragFrame) {
    if (!controller->IsGameInPlay()) return false;
    runner_->Frame();
  }
  return controller->IsGameInPlay();
}

void BotPlayer::TapIfShown(const char* path) {
  engine::GameObject* button = engine_->scene().Find(path);
  if (!button || !button->activeInHierarchy()) return;
  const engine::Vector2 at = runner_->CanvasPointOf(*button);
  runner_->Press(at);
  WatchCountdown();
  runner_->Release(at);
  WatchCountdown();
  // Until a window's closing slide ends it still takes the presses.
  for (int i = 0; i < kFramesPerSecond; ++i) Frame();
}

void BotPlayer::PlayAgain() {
  WatchCountdown();
  // Every game over raises the rating window over the game-over screen, and the first one
  // after launch may raise it again a moment later: it goes first, each time it is there.
  for (int attempt = 0; attempt < 4 && GameOverShown(); ++attempt) {
    TapIfShown("Canvas/RateUs/MainUI/WindowUI/CloseBtn");
    TapIfShown("Canvas/GameOver/GameOverUI/Panel/RetryBtn");
  }
}

GameResult BotPlayer::PlayGame() {
  GameResult result;
  game::GamePlay* controller = game::GamePlay::instance;
  // A bomb or the time bar can end the game while moves are still left: no move after that.
  while (controller && result.moves < kMaxMovesPerGame && !GameOverShown() && controller->IsGameInPlay()) {
    if (timer_) {
      std::string late;
      if (!WaitForMoveSlot(result.moves, late)) {
        if (late.empty()) break;
        result.score = controller->Score;
        result.failure = late;
        return result;
      }
    }
    Move move;
    if (!FindMove(move)) {
      // Nothing fits: the game is presenting its end.
      for (int i = 0; i < kGameOverFrames && !GameOverShown(); ++i) Frame();
      break;
    }
    game::Hex* hex = game::HexTrayManager::instance->PieceIn(move.slot)->GetComponent<game::Hex>();
    const int placementPoints = hex->RulesShape().Points();
    const int before = controller->Score;
    const rules::Address at = rules::geometry::AddressOf(move.anchor);
    std::string error;
    if (app::PieceDragger::Place(*runner_, move.slot, at.row, at.column, error) != app::DropResult::Placed) {
      result.score = controller->Score;
      result.failure = error.empty() ? "a drop where the piece fits came back" : error;
      return result;
    }
    ++result.moves;
    result.lines += LinesFromPoints(controller->Score - before - placementPoints);
  }
  // The game-over presentation of a bomb or of the time bar is still running.
  for (int i = 0; i < kGameOverFrames && controller && !controller->IsGameInPlay() && !GameOverShown(); ++i) {
    Frame();
  }
  result.score = controller ? controller->Score : 0;
  if (const game::GameOver* over = game::GameOver::instance; GameOverShown() && over->txtGameOverReason) {
    result.reason = ReasonName(over->txtGameOverReason->text);
  } else if (result.moves >= kMaxMovesPerGame) {
    result.reason = "stopped after " + std::to_string(kMaxMovesPerGame) + " moves";
  }
  PlayAgain();
  return result;
}

}  // namespace bot
