#include "rules_player.h"

#include <vector>

#include "app/scene/piece_shapes.h"
#include "app/scene/theme_palette.h"
#include "rules/timer_rules.h"

namespace bot {

RulesPlayer::RulesPlayer(const std::string& mode, std::uint64_t seed, int moveSeconds, const Chooser& chooser)
    : chooser_(chooser), timer_(mode == "timer"), moveSeconds_(moveSeconds) {
  if (mode != "hex" && mode != "bomb" && !timer_) {
    startError_ = "unknown mode '" + mode + "' (hex, bomb or timer)";
    return;
  }
  std::vector<rules::PieceTemplateRules> templates;
  for (const app::PieceTemplate& t : app::PieceTemplates()) {
    std::vector<rules::Offset> offsets;
    for (const app::PieceOffset& o : t.cells) offsets.push_back({o.rowID, o.columnId});
    templates.push_back({t.name, rules::PieceShape(std::move(offsets)), t.blockProbability});
  }
  // The authored tray refills once all three slots are empty.
  game_ = std::make_unique<rules::RulesGame>(std::move(templates), app::PieceColours().size(),
                                             rules::RefillMode::AddNewOnAllEmpty, mode == "bomb", seed);
}

bool RulesPlayer::ready(std::string& error) const {
  error = startError_;
  return startError_.empty();
}

GameResult RulesPlayer::PlayGame() {
  GameResult result;
  game_->Open(started_);
  started_ = true;
  // The bar's seconds; every move takes its share of them, as the screen bot spends it.
  std::int32_t seconds = rules::timer::kFullTime;
  bool timedOut = false;
  while (game_->end() == rules::GameEnd::None && result.moves < kMaxMovesPerGame) {
    if (timer_ && seconds < moveSeconds_) {
      timedOut = true;
      break;
    }
    const std::array<const rules::PieceShape*, 3> tray{game_->ShapeIn(0), game_->ShapeIn(1), game_->ShapeIn(2)};
    Move move;
    if (!chooser_.Choose(game_->position(), tray, move)) break;
    if (!game_->Play(move.slot, move.anchor)) {
      result.failure = "the rules refused a move the bot found to fit";
      break;
    }
    ++result.moves;
    if (timer_) seconds = rules::timer::AddSeconds(seconds, -moveSeconds_, rules::timer::kFullTime);
  }
  result.score = game_->position().score;
  result.lines = game_->lines();
  switch (game_->end()) {
    case rules::GameEnd::NoPlace: result.reason = "no-place"; break;
    case rules::GameEnd::BombWentOff: result.reason = "bomb"; break;
    case rules::GameEnd::None:
      if (timedOut) {
        result.reason = "time-out";
      } else if (result.moves >= kMaxMovesPerGame) {
        result.reason = "stopped after " + std::to_string(kMaxMovesPerGame) + " moves";
      }
      break;
  }
  return result;
}

}  // namespace bot
