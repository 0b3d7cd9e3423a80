/*
 * Plays whole games by looping between a chooser, which picks a slot and an anchor, and a rules
 * session, which applies them and decides when the game ends. The constructor either builds the
 * session or stores an error, so ready() has to succeed before PlayGame(), which uses the session
 * unchecked. One session is reopened game after game, unless recording is on, when each game gets
 * its own.
 */
#include "rules_player.h"

#include <vector>

#include "app/scene/piece_shapes.h"
#include "app/scene/theme_palette.h"
#include "rules/replay_player.h"
#include "rules/timer_rules.h"

namespace bot {

rules::Session::Setup RulesPlayer::AuthoredSetup() {
  std::vector<rules::PieceTemplateRules> templates;
  for (const app::PieceTemplate& t : app::PieceTemplates()) {
    std::vector<rules::Offset> offsets;
    for (const app::PieceOffset& o : t.cells) offsets.push_back({o.rowID, o.columnId});
    templates.push_back({t.name, rules::PieceShape(std::move(offsets)), t.blockProbability});
  }
  // The authored tray refills once all three slots are empty.
  return {std::move(templates), app::PieceColours().size(), rules::RefillMode::AddNewOnAllEmpty};
}

// Built on the first call and kept until the program exits, so players holding a reference to it
// cannot outlive it in normal use.
const Chooser& RulesPlayer::QuickChooser() {
  static const Chooser quick(ChooserKind::Quick, "hex");
  return quick;
}

RulesPlayer::RulesPlayer(const std::string& mode, std::uint64_t seed, int moveSeconds, const Chooser& chooser)
    : chooser_(chooser), moveSeconds_(moveSeconds), seed_(seed) {
  // An unknown mode returns before the session exists, leaving game_ null and the error text set.
  if (mode != "hex" && mode != "bomb" && mode != "timer") {
    startError_ = "unknown mode '" + mode + "' (hex, bomb or timer)";
    return;
  }
  mode_ = mode == "bomb" ? rules::Mode::Bomb : mode == "timer" ? rules::Mode::Timer : rules::Mode::Hex;
  game_ = std::make_unique<rules::Session>(AuthoredSetup(), seed);
}

bool RulesPlayer::ready(std::string& error) const {
  error = startError_;
  return startError_.empty();
}

GameResult RulesPlayer::PlayGame() {
  GameResult result;
  const bool timer = mode_ == rules::Mode::Timer;
  if (recording_) {
    // gamesPlayed_ goes up only after this, so with seed 5 the first game uses 5 and the third 7;
    // games played before recording began count too. The sum is cut to 32 bits, and the session
    // and the replay get the same cut value.
    const auto seed = static_cast<std::uint32_t>(seed_ + gamesPlayed_);
    game_ = std::make_unique<rules::Session>(AuthoredSetup(), seed);
    game_->Open(mode_, false);
    replay_ = {};
    replay_.kind = rules::KindOf(mode_);
    replay_.seed = seed;
  } else {
    // started_ is false only for the first game, which tells Open a restart from a first opening.
    game_->Open(mode_, started_);
  }
  started_ = true;
  ++gamesPlayed_;
  while (game_->end() == rules::GameEnd::None && result.moves < kMaxMovesPerGame) {
    // Every move takes its share of the bar's seconds, as the screen bot spends them; the
    // bar runs out once fewer are left than a move takes.
    if (timer && game_->secondsLeft() < moveSeconds_ && game_->Tick(0)) break;
    // Fetched again each turn, because a placement changes the tray.
    const std::array<const rules::PieceShape*, 3> tray{game_->ShapeIn(0), game_->ShapeIn(1), game_->ShapeIn(2)};
    Move move;
    if (!chooser_.Choose(game_->position(), tray, move)) break;
    if (!game_->Move(move.slot, move.anchor).placed) {
      result.failure = "the rules refused a move the bot found to fit";
      break;
    }
    ++result.moves;
    if (recording_) {
      // The move is already counted, so this is the total time at its end in milliseconds: the
      // third move at 2 seconds each gives 6000. Untimed modes store -1.
      const std::int32_t time = timer ? result.moves * moveSeconds_ * 1000 : -1;
      replay_.steps.push_back({rules::ReplayStep::Kind::Place, move.slot, move.anchor, time});
    }
    if (timer)
      (void)game_->Tick(rules::timer::AddSeconds(game_->secondsLeft(), -moveSeconds_, rules::timer::kFullTime));
  }
  result.score = game_->position().score;
  result.lines = game_->lines();
  replay_.result = {result.score, result.lines, result.moves};
  switch (game_->end()) {
    case rules::GameEnd::NoPlace: result.reason = "no-place"; break;
    case rules::GameEnd::BombWentOff: result.reason = "bomb"; break;
    case rules::GameEnd::TimeOut: result.reason = "time-out"; break;
    case rules::GameEnd::None:
      // Reached with the session still running; below the cap the reason is left as it was.
      if (result.moves >= kMaxMovesPerGame) {
        result.reason = "stopped after " + std::to_string(kMaxMovesPerGame) + " moves";
      }
      break;
  }
  return result;
}

}  // namespace bot
