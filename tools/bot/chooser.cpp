/*
 * Picks the bot's next move with the one-move ChooseMove or, when the constructor has built
 * finder_, with the rules' move finder.
 */
#include "chooser.h"

#include "app/scene/dealt_templates.h"

namespace bot {

Chooser::Chooser(ChooserKind kind, const std::string& mode, const rules::FeatureWeights* weights, std::int64_t nodes)
    : kind_(kind), nodes_(nodes) {
  if (kind_ != ChooserKind::Strong) return;
  // A mode other than bomb and timer, even an unknown one, gets the plain weights.
  const rules::FeatureWeights& tuned = mode == "bomb"    ? rules::BombWeights()
                                       : mode == "timer" ? rules::TimerWeights()
                                                         : rules::PlainWeights();
  finder_ = std::make_unique<rules::MoveFinder>(app::DealtTemplates(), weights ? *weights : tuned);
}

bool Chooser::Choose(const rules::Position& position, const std::array<const rules::PieceShape*, 3>& tray,
                     Move& best) const {
  if (!finder_) return ChooseMove(position, tray, best);
  const rules::FinderResult found = finder_->Find(position, tray, {.nodes = nodes_});
  if (found.plan.empty()) return false;
  // Only the plan's first placement is handed back; the next call plans afresh.
  best = {found.plan.front().slot, found.plan.front().anchor, found.value};
  return true;
}

}  // namespace bot
